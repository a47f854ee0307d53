#include "sources/AppDelegate/Class.h"

#include <algorithm>
#include <cctype>

#include "core/Log.h"
#include "device/Device.h"
#include "scene/SceneManager.h"
#include "sources/Debug/Parse.h"
#include "sources/AppDelegate/SceneList.h"
#include "sources/base/customTimer.h"
#include "sources/sharedData.h"
#include "config.h"

namespace tiptoe {

namespace {
constexpr const char* kSplashScene = "sources/scenes/Splash";
}

AppDelegate::AppDelegate(eng::Engine& engine) : engine_(engine) {
  registerGameScenes(eng::composer());
  auto& shared = sharedData();
  shared.version = config::kVersion;
  environment_ = shared.environment.empty() ? std::string(config::kEnvironment) : shared.environment;
}

AppDelegate::~AppDelegate() {
  for (auto id : listeners_) engine_.runtime().remove(id);
}

// ------------------------------------------------------------------ registry

const std::any& AppDelegate::getModule(const std::string& key) const {
  auto it = modules_.find(key);
  if (it == modules_.end() || !it->second.has_value()) throw ModuleNotFound(key);
  return it->second;
}

std::any AppDelegate::require(const std::string& path) {
  auto done = loaded_.find(path);
  if (done != loaded_.end()) return done->second;
  const ModuleFactory* factory = ModuleCatalog::instance().find(path);
  if (!factory) return {};
  std::any value = (*factory)(*this);
  if (!value.has_value()) value = LoadedMark{};
  loaded_[path] = value;
  return value;
}

void AppDelegate::loadModule(const std::string& key, const std::string& path) {
  if (hasModule(key)) {
    // Does not wait for the alert: the newly loaded module replaces the old one.
    eng::device().showAlert("AppDelegate WARNING", "Module \"" + key + "\" overloaded!", {"OK"}, nullptr);
  }
  std::any value = require(path);
  if (!value.has_value()) {
    missing_.push_back(key);
    eng::log("AppDelegate: module \"" + path + "\" is not built yet; key \"" + key + "\" left out");
    return;
  }
  modules_[key] = std::move(value);
  loadOrder_.push_back(key);
}

void AppDelegate::registerModules(const std::string& setName) { registerModulesTable(registrySet(setName)); }

void AppDelegate::registerModulesTable(const std::vector<ModuleEntry>& table) {
  for (const auto& e : table) loadModule(e.key, e.path);
}

// ------------------------------------------------------------------ start-up

void AppDelegate::init() {
  createBuildLabel();
  registerModules("DEFAULT");
  registerModules(environment_);
  gameSetup();
  loadBaseTranslations();
  registerModulesTable(registrySet("LATE"));
  auto& bus = engine_.runtime();
  listeners_.push_back(bus.add("system", [this](eng::Event& e) { return system(e); }));
  listeners_.push_back(bus.add("enterFrame", [this](eng::Event& e) { return enterFrame(e); }));
}

void AppDelegate::createBuildLabel() {
  // TODO(render): a text "Test Build v<version>" in the system font at size 8, its top-right
  // corner on the visible screen's top-right corner, once the renderer offers text objects.
  auto label = eng::make<eng::Group>(nullptr);
  label->name = "Test Build v" + sharedData().version;
  label->isVisible = environment_ != "PROD";
  buildLabel = label;
}

void AppDelegate::initFacebook() {
  eng::device().socialInit([](bool ok) {
    if (!ok) return;
    eng::log("Facebook initialized");
    eng::device().socialReportInstall();
  });
}

void AppDelegate::gameSetup() {
  initFacebook();
  auto& scenes = getModule<eng::SceneManager>("sceneManager");
  // TODO(physics): look up "physics" once the physics module is registered.
  auto& shared = getModule<SharedData>("SharedData");
  // TODO(saves): look up "GameManager" once the progress class is registered.

  eng::device().setMultitouch(true);
  eng::device().setStatusBarHidden(true);

  // TODO(physics): start the physics world with gravity (0, 30) once engine/physics is in.

  // TODO(saves): shared.gameManager = std::make_shared<GameManager>();
  (void)shared;

  setupMainBodies();
  setupButtons();
  setupPanels();

  // TODO(saves): gameManager->loadState(); gameManager->loadSettings();

  trackedTimers().pauseAllTimers();

  // TODO(saves): gameManager->introShown = false; gameManager->saveState();

  scenes.gotoScene(kSplashScene);
}

void AppDelegate::setupMainBodies() {
  // TODO(physics): the two walls and the floor (the floor takes the run's first object id).
}

void AppDelegate::setupButtons() {
  // Built with the UI kit: the pause button, the animal selector and the animal switch.
}

void AppDelegate::setupPanels() {
  // Built with the UI kit: the inventory, the hint bar, the pause panel with the quit road and
  // the noise meter.
}

void AppDelegate::loadBaseTranslations() {
  // TODO(saves): for each code of Language addLanguage; TranslationLoader on
  // "sources/DialogTables/PL_Dialogs" and "sources/DialogTables/EN.txt"; both files carry
  // their texts under "PL": addTranslations("PL", first["PL"]), addTranslations("EN", second["PL"]).
}

// ------------------------------------------------------------------ listeners

bool AppDelegate::enterFrame(eng::Event&) {
  // Keep the build label and the pause button above scenes and panels.
  if (buildLabel && !buildLabel->removed()) buildLabel->toFront();
  auto& back = sharedData().backButton;
  if (back && !back->removed()) back->toFront();
  return false;
}

bool AppDelegate::system(eng::Event& e) {
  std::string sceneName = eng::composer().currentName();
  int openPanels = 0;  // TODO(kit): the panel stack's size once it exists
  if (e.phase == "applicationResume") onAppResume(e, sceneName, openPanels);
  return false;
}

const std::vector<std::string>& AppDelegate::noPauseScenes() {
  static const std::vector<std::string> names = {"sources/scenes/menu", "sources/scenes/menu2",
                                                 "sources/scenes/gotcha_scene", "sources/scenes/settings"};
  return names;
}

bool AppDelegate::isPauseNeeded(const std::string& sceneName) {
  const auto& names = noPauseScenes();
  return std::find(names.begin(), names.end(), sceneName) == names.end();
}

void AppDelegate::onAppResume(eng::Event&, const std::string& sceneName, int openPanels) {
  if (!isPauseNeeded(sceneName) || openPanels > 0) return;
  // TODO(kit): show the pause panel (pausePanel) once the UI kit has it.
  eng::device().setImmersive(true);
}

std::string chooseLanguage(const std::string& devicePreference) {
  std::string code = devicePreference.substr(0, 2);
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
  return code == "pl" || code == "po" ? "PL" : "EN";
}

}  // namespace tiptoe
