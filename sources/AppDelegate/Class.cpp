/*
 * Brings the game up once and then reacts to app-wide events. init registers module sets by key,
 * and the set-up steps fetch those modules back with getModule, which throws if one is absent. The
 * set-up builds the long-lived bodies, buttons and panels with no parent group and hands most of
 * them to the rest of the game through sharedData. Two listeners then run until shutdown: one
 * keeps the HUD on top each frame, the other opens the pause panel when the app returns.
 */
#include "sources/AppDelegate/Class.h"

#include <algorithm>
#include <cctype>

#include "core/Log.h"
#include "device/Device.h"
#include "scene/SceneManager.h"
#include "physics/Physics.h"
#include "render/Factories.h"
#include "sources/AppDelegate/MainBodies.h"
#include "sources/Debug/Parse.h"
#include "sources/base/TranslationLoader/Class.h"
#include "sources/base/Translator/Class.h"
#include "sources/other/GameManager.h"
#include "sources/other/SaveModule.h"
#include "sources/AppDelegate/SceneList.h"
#include "sources/base/customTimer.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/sharedData.h"
#include "sources/ui/AnimalSelector/AnimalSelector.h"
#include "sources/ui/AnimalSwitch/Switch.h"
#include "anim/Tween.h"
#include "sources/ui/HintDialog/Class.h"
#include "sources/ui/Inventory/Inventory.h"
#include "sources/ui/NoiseMeter/Meter.h"
#include "sources/ui/AlertBox/AlertBox.h"
#include "sources/ui/PanelController/Controller.h"
#include "sources/ui/PausePanel/Panel.h"
#include "sources/ui/PausePanel/RestartParams.h"
#include "sources/ui/SpriteButton/Button.h"
#include "config.h"
#include "sources/config/Links.h"
#include "sources/scenes/SceneNames.h"
#include "sources/scenes/SceneTable.h"

namespace tiptoe {

namespace {
constexpr const char* kSplashScene = scenes::names::kSplash;
}

AppDelegate::AppDelegate(eng::Engine& engine) : engine_(engine) {
  registerGameScenes(eng::composer());
  auto& shared = sharedData();
  shared.version = config::kVersion;
  // An environment already present in sharedData wins over the configured one; the result picks
  // the second module set in init and decides whether the build label shows.
  environment_ = shared.environment.empty() ? std::string(config::kEnvironment) : shared.environment;
}

AppDelegate::~AppDelegate() { shutdown(); }

void AppDelegate::shutdown() {
  // The listeners capture this, so they must be off the bus before the object goes. The destructor
  // calls shutdown too, and a second run finds empty lists and does nothing.
  for (auto id : listeners_) engine_.runtime().remove(id);
  listeners_.clear();
  modules_.clear();
  loaded_.clear();
}

// ------------------------------------------------------------------ registry

const std::any& AppDelegate::getModule(const std::string& key) const {
  auto it = modules_.find(key);
  // A key stored with an empty value counts as not found, just like an absent key.
  if (it == modules_.end() || !it->second.has_value()) throw ModuleNotFound(key);
  return it->second;
}

std::any AppDelegate::require(const std::string& path) {
  auto done = loaded_.find(path);
  if (done != loaded_.end()) return done->second;
  const ModuleFactory* factory = ModuleCatalog::instance().find(path);
  if (!factory) return {};
  std::any value = (*factory)(*this);
  // An empty result means "no factory" to callers, so a factory that returns nothing gets a mark
  // instead. Without it, loadModule would list the key as missing and a later require would run
  // the factory's result check on an empty value.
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
    // With no factory for the path, a value already stored under the key stays in place and
    // loadOrder_ is not touched.
    missing_.push_back(key);
    return;
  }
  modules_[key] = std::move(value);
  loadOrder_.push_back(key);
}

void AppDelegate::registerModules(const std::string& setName) { registerModulesTable(registrySet(setName)); }

void AppDelegate::registerModulesTable(const std::vector<ModuleEntry>& table) {
  // missing_ grows over all tables, so the log starts from its size before this one. If two keys
  // were missing already and this table adds a third, only the third is named.
  size_t before = missing_.size();
  for (const auto& e : table) loadModule(e.key, e.path);
  if (missing_.size() == before) return;
  std::string keys;
  for (size_t i = before; i < missing_.size(); ++i) keys += (keys.empty() ? "" : ", ") + missing_[i];
  eng::log("AppDelegate: not built yet, left out: " + keys);
}

// ------------------------------------------------------------------ start-up

void AppDelegate::init() {
  // The order matters: gameSetup and loadBaseTranslations fetch modules by key, so the default and
  // environment sets must be registered before them. The listeners come last, once the objects
  // they touch exist.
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
  const auto& m = eng::display();
  eng::TextOptions o;
  o.text = "Test Build v" + sharedData().version;
  o.font = eng::kSystemFont;
  o.fontSize = 8;
  auto label = eng::newText(nullptr, o);
  // Top-right corner on the visible screen's top-right corner.
  label->anchorX = 1;
  label->anchorY = 0;
  // The right edge is the origin plus the width: an origin of -20 and a width of 520 put it at
  // 500.
  label->x = m.screenOriginX + m.actualContentWidth;
  label->y = m.screenOriginY;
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
  auto& physics = getModule<eng::Physics>("physics");
  auto& shared = getModule<SharedData>("SharedData");
  // The result is dropped; the call only makes start-up fail here if the class is not registered.
  // The manager itself is created below.
  getModule<ClassRef<GameManager>>("GameManager");

  eng::device().setMultitouch(true);
  eng::device().setStatusBarHidden(true);
  LinkSettings::installStoreAddress();

  physics.start();
  physics.setGravity(0, 30);

  shared.gameManager = std::make_shared<GameManager>();

  setupMainBodies();
  setupButtons();
  setupPanels();

  SaveModule::removeStaleTemporaries();
  shared.gameManager->loadState();
  shared.gameManager->loadSettings();  // applied at once

  trackedTimers().pauseAllTimers();

  // The story intro is offered again on the first level start of every launch.
  shared.gameManager->introShown = false;
  shared.gameManager->saveState();

  scenes.gotoScene(kSplashScene);
}

void AppDelegate::setupMainBodies() {
  const auto& m = eng::display();
  const float cx = m.centerX(), cy = m.centerY();
  const float W = m.actualContentWidth, H = m.actualContentHeight;
  auto& physics = eng::physics();
  auto& shared = sharedData();

  auto wall = [&](const char* name) {
    // Twenty times the screen height: 6400 units for a height of 320.
    auto w = eng::make<GroundRect>(nullptr, 20.0f, 20 * H);
    w->name = name;
    w->x = cx - 295;
    w->y = cy;
    w->isWall = true;
    physics.addBody(*w, eng::BodyType::Static,
                    {eng::FixtureDef::objectBox().withDensity(1).withFriction(0).withBounce(0)});
    return w;
  };
  auto left = wall("leftWall");
  auto right = wall("rightWall");

  auto floor = eng::make<GroundRect>(nullptr, 20 * W, 10.0f);
  floor->name = "floor";
  floor->x = cx;
  floor->y = cy + 135;
  floor->alpha = 0;  // drawn fully transparent, not hidden
  physics.addBody(*floor, eng::BodyType::Static,
                  {eng::FixtureDef::objectBox().withDensity(0.001f).withFriction(1).withBounce(0)});
  // The floor takes an object id from the shared source; the walls are given none here.
  floor->pObjectID = shared.getObjectID();

  shared.leftWall = left;
  shared.rightWall = right;
  shared.floor = floor;
  left->isVisible = false;
  right->isVisible = false;
}

namespace {
constexpr float kSelectorCell = 40;  // units a slot
constexpr int kSelectorCount = 5;    // animals at most
constexpr float kSwitchSize = 50;
}  // namespace

void AppDelegate::setupButtons() {
  const auto& m = eng::display();
  const float ox = m.screenOriginX, oy = m.screenOriginY;
  // The pause button lives on the stage, above every scene.
  auto pauseButton = SpriteButton::create(nullptr, ox + 30, oy + 30, "images/UI/pause.png", 0.25f, false);
  pauseButton->alpha = 0.5f;
  pauseButton->isVisible = false;
  // pausePanel is still empty at this point, so the handler looks it up through this at click
  // time. It does nothing while a panel is open; otherwise the button hides itself, and the
  // panel's continue handler brings it back.
  pauseButton->onClick = [this](BaseButton& b) {
    if (openPanelCount() != 0) return;
    if (auto* panel = dynamic_cast<PanelController*>(pausePanel.get())) panel->show({});
    b.element().isVisible = false;
  };
  sharedData().backButton = pauseButton;
  // The selector and the switch, each in a group of its own that the controls show and hide.
  const float W = m.actualContentWidth, H = m.actualContentHeight;
  auto selectorGroup = eng::newGroup(nullptr);
  auto switchGroup = eng::newGroup(nullptr);
  // Five slots of 40 units, 200 in total.
  auto selector = AnimalSelector::create(kSelectorCell, kSelectorCount);
  selectorGroup->insert(selector);
  selector->x = ox + W;
  selector->y = oy + 35;
  sharedData().ASelector = selector;
  // Its x lies 20 units beyond the right screen edge: 500 for an origin of 0 and a width of 480.
  sharedData().ASwitch = AnimalSwitch::create(switchGroup, ox + W + 20, oy + H / 2, kSwitchSize);
}

void AppDelegate::setupPanels() {
  const auto& m = eng::display();
  const float cx = m.centerX(), cy = m.centerY();
  auto inventory = Inventory::create(nullptr, m.screenOriginX + 25, cy - 30, 1);
  // These assignments decide the final place, whatever position create was given.
  inventory->x = m.screenOriginX;
  inventory->y = m.screenOriginY + 90;
  sharedData().inventory = inventory;
  HintDialog::getInstance();
  auto panel = PausePanel::create(nullptr, cx, cy);
  pausePanel = panel;
  // The handlers hold a plain pointer because the panel owns the buttons that store them; a shared
  // pointer would form a cycle and the panel would never be freed.
  auto* raw = panel.get();
  panel->continueButton->onClick = [raw](BaseButton&) {
    // Ignores the click while something else, such as the quit alert, lies over the panel.
    if (!raw->onTop()) return;
    raw->hide({});
    // Back to play: the HUD pause button returns, but only where the scene shows it (not on
    // the splash, the intro or the menus, where the panel may have opened on a return).
    auto& back = sharedData().backButton;
    if (back && scenes::showsPauseButton(eng::composer().currentName())) back->isVisible = true;
  };
  panel->backButton->onClick = [raw, cx, cy](BaseButton&) {
    if (!raw->onTop()) return;
    auto alert = AlertBox::create(nullptr, cx, cy, translator().textFor("quit_alert"));
    alert->show({});
    alert->callback = [raw](AlertBox&, bool yes) {
      // Answering no changes nothing here, so the pause panel stays open and play stays paused.
      if (!yes) return;
      auto& shared = sharedData();
      if (shared.gnome) {
        shared.gnome->removeSelf();
        // Clears the shared pointer as well, so later checks of shared.gnome see that no gnome is
        // present.
        shared.gnome.reset();
      }
      eng::SceneOptions go;
      go.params = enterFromLeft();
      eng::composer().gotoScene(kLevelMenuScene, go);
      // Tweens are cancelled and tracked timers flushed before the panel is told to hide, so
      // whatever hide starts is not swept away with them.
      eng::transition().cancelAll();
      if (auto* meter = NoiseMeter::fromShared()) {
        meter->reset();
        meter->hide();
      }
      trackedTimers().flushAllTimers();
      raw->hide({});
    };
  };
  sharedData().noiseMeter = NoiseMeter::create(nullptr, cx, m.screenOriginY);
}

void AppDelegate::loadBaseTranslations() {
  auto& texts = getModule<Translator>("Translator");
  // Adds every code of Language afresh, then reads both files. Both keep their texts under "PL": the first is the Polish table, the second the
  // English one.
  texts.loadBaseTranslations(getModule<TranslationLoader>("TranslationLoader"));
}

// ------------------------------------------------------------------ listeners

bool AppDelegate::enterFrame(eng::Event&) {
  // Keep the build label and the pause button above scenes and panels.
  if (buildLabel && !buildLabel->removed()) buildLabel->toFront();
  auto& back = sharedData().backButton;
  // Raised after the label, so the pause button ends up above it where they overlap.
  if (back && !back->removed()) back->toFront();
  return false;
}

bool AppDelegate::system(eng::Event& e) {
  std::string sceneName = eng::composer().currentName();
  int openPanels = openPanelCount();
  if (e.phase == "applicationResume") onAppResume(e, sceneName, openPanels);
  return false;
}

bool AppDelegate::isPauseNeeded(const std::string& sceneName) { return scenes::pausesOnReturn(sceneName); }

void AppDelegate::onAppResume(eng::Event&, const std::string& sceneName, int openPanels) {
  // A panel already open stays as it is, and the immersive call below is skipped too.
  if (!isPauseNeeded(sceneName) || openPanels > 0) return;
  if (auto* panel = dynamic_cast<PanelController*>(pausePanel.get())) panel->show({});
  eng::device().setImmersive(true);
}

std::string chooseLanguage(const std::string& devicePreference) {
  // "pl-PL" gives "pl" and so "PL", while "en-GB" gives "EN". An empty or one-letter preference is
  // accepted and also falls to "EN".
  std::string code = devicePreference.substr(0, 2);
  // tolower is undefined for negative values, so the lambda takes each character as unsigned char.
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
  return code == "pl" || code == "po" ? "PL" : "EN";
}

}  // namespace tiptoe
