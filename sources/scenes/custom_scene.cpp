#include "sources/scenes/custom_scene.h"

#include <algorithm>
#include <sstream>

#include "anim/Tween.h"
#include "config.h"
#include "core/Log.h"
#include "physics/Physics.h"
#include "render/Factories.h"
#include "sources/AppDelegate/Class.h"
#include "sources/base/Translator/Class.h"
#include "sources/base/customTimer.h"
#include "sources/const/Const.h"
#include "sources/other/game_state.h"
#include "sources/other/level.h"
#include "sources/sharedData.h"
#include "sources/ui/NoiseMeter/Meter.h"

namespace tiptoe {

// ------------------------------------------------------------------ module

custom_scene::custom_scene(eng::Engine&) {
  if (AppDelegate* app = findAppDelegate(); app && app->hasModule("Constants"))
    finishSfx = app->getModule<Const>("Constants").Music.successSFX;
}

void custom_scene::announce() { eng::log("CustomScene::CREATE"); }

void custom_scene::prepare(CustomScene& scene) {
  scene.sceneID = sceneCounter++;
  scene.gm = &gameState();
}

// ------------------------------------------------------------------ lifecycle

CustomScene::~CustomScene() {
  buildTimer_.cancel();
  stopFrameLoop();
  dropPauseListeners();
  if (overlay_) overlay_->removeSelf();
}

void CustomScene::create(eng::SceneEvent& e) {
  const double factor = config::contentScaleFactor();
  const auto& m = eng::display();
  mainView = eng::newGroup(view);
  mainView->name = "mainView";
  mainView->xScale = mainView->yScale = static_cast<float>(factor);
  mainView->x = static_cast<float>(m.centerX() * (1 - factor));
  mainView->y = static_cast<float>(m.centerY() * (1 - factor));
  std::ostringstream line;
  line << "contentScaleFactor " << factor;
  eng::log(line.str());

  paused = false;
  created = false;
  boundLevel = gm ? gm->getLevelForScene(eng::composer().currentName()) : nullptr;
  if (!e.get<bool>("doNotLoad", false)) showLoadingOverlay();

  eng::SceneEvent kept = e;
  // A plain engine timer: neither the pause nor a flush of the tracked timers may hold a build.
  buildTimer_ = eng::performWithDelay(kBuildDelayMs, [this, kept](eng::TimerEvent&) mutable { buildNow(kept); });
}

void CustomScene::buildNow(eng::SceneEvent& createEvent) {
  if (destroyed_) return;
  // The overlay goes even when a hook throws, so a failed build never leaves a black screen.
  struct OverlayGuard {
    CustomScene& s;
    ~OverlayGuard() {
      if (s.overlay_) s.overlay_->removeSelf();
      s.overlay_.reset();
    }
  } guard{*this};

  onCreate(createEvent);
  if (willShowFlag) {
    willShowFlag = false;
    willShow(willShowEvent);
  }
  if (didShowFlag) {
    didShowFlag = false;
    didShow(didShowEvent);
  }
  created = true;
  auto& bus = eng::runtime();
  pauseListeners_.push_back(bus.add("pause", [this](eng::Event&) {
    pause();
    return false;
  }));
  pauseListeners_.push_back(bus.add("resume", [this](eng::Event&) {
    resume();
    return false;
  }));
}

void CustomScene::showLoadingOverlay() {
  const auto& m = eng::display();
  const float cx = m.centerX(), cy = m.centerY();
  overlay_ = eng::newGroup(nullptr);  // above everything on screen, outside the scene's view
  overlay_->name = "loadingOverlay";
  auto black = eng::newRect(overlay_, cx, cy, m.actualContentWidth, m.actualContentHeight);
  black->setFillColor(0, 0, 0);
  auto raccoon = eng::newImage(overlay_, "images/UI/loading/szop.png");
  raccoon->x = cx;
  raccoon->y = cy - 50;
  raccoon->xScale = raccoon->yScale = 0.35f;
  auto label = eng::newImage(overlay_, "images/UI/loading/" + translator().getCurrentLanguage() + ".png");
  label->x = cx;
  label->y = cy + 40;
  label->xScale = label->yScale = 0.25f;
}

void CustomScene::show(eng::SceneEvent& e) {
  if (e.phase == "will") {
    if (created) willShow(e);
    else {
      willShowFlag = true;
      willShowEvent = e;
    }
    game_state::openExitIfDone(boundLevel, eng::composer().currentName(), [this] { openExit(); });
    startFrameLoop();
    return;
  }
  if (e.phase != "did") return;
  sharedData().scene = eng::composer().getScene(sceneName());
  noiseMeterSceneDidShow(sharedData().scene);
  setBodiesEnabled(true);
  if (created) didShow(e);
  else {
    didShowFlag = true;
    didShowEvent = e;
  }
}

void CustomScene::hide(eng::SceneEvent& e) {
  if (e.phase == "will") {
    setBodiesEnabled(false);
    willHide(e);
    stopFrameLoop();
    return;
  }
  if (e.phase != "did") return;
  noiseMeterSceneDidHide(*this);
  didHide(e);
}

void CustomScene::destroy(eng::SceneEvent& e) {
  destroyed_ = true;
  buildTimer_.cancel();
  if (overlay_) overlay_->removeSelf();
  overlay_.reset();
  stopFrameLoop();
  characters.clear();
  cameraTarget.reset();
  onDestroy(e);
  sharedData().vents.clear();
  dropPauseListeners();
  auto& shared = sharedData();
  if (shared.scene.get() == this) shared.scene.reset();
}

void CustomScene::dropPauseListeners() {
  if (!eng::Engine::exists()) return;
  for (auto id : pauseListeners_) eng::runtime().remove(id);
  pauseListeners_.clear();
}

// ------------------------------------------------------------------ frame loop

void CustomScene::startFrameLoop() {
  if (frameListener_) return;
  lastFrameTime_.reset();
  frameListener_ = eng::runtime().add("enterFrame", [this](eng::Event&) {
    enterFrame();
    return false;
  });
}

void CustomScene::stopFrameLoop() {
  if (!frameListener_) return;
  if (eng::Engine::exists()) eng::runtime().remove(frameListener_);
  frameListener_ = 0;
}

void CustomScene::enterFrame() {
  const double now = eng::Engine::current().now();
  FrameEvent frame;
  frame.time = now;
  frame.delta = lastFrameTime_ ? (now - *lastFrameTime_) / 1000.0 : 0;
  lastFrameTime_ = now;  // also while paused, so no paused time is made up
  if (paused || willShowFlag || !created) return;
  auto extras = characters;  // an update may add or remove characters
  for (auto& c : extras)
    if (c) c->update(frame);
  update(frame);
}

// ------------------------------------------------------------------ members

void CustomScene::finishTask(const std::string& taskName) {
  game_state::finishTask(boundLevel, taskName, eng::composer().currentName(), [this] { openExit(); });
}

void CustomScene::addBodyToScene(const eng::Body& body) { physicsBodies.push_back(body); }

void CustomScene::removeBodyFromScene(const eng::Body& body) {
  auto it = std::find(physicsBodies.begin(), physicsBodies.end(), body);
  if (it != physicsBodies.end()) physicsBodies.erase(it);
}

void CustomScene::addCharacter(const std::shared_ptr<SceneCharacter>& character) { characters.push_back(character); }

void CustomScene::removeCharacter(const std::shared_ptr<SceneCharacter>& character) {
  auto it = std::find(characters.begin(), characters.end(), character);
  if (it != characters.end()) characters.erase(it);
}

void CustomScene::setBodiesEnabled(bool on) {
  for (auto& b : physicsBodies)
    if (b.valid()) b.setEnabled(on);
}

namespace {

struct WallRef {
  eng::DisplayPtr* wall = nullptr;
  std::optional<bool>* enabled = nullptr;
};

WallRef wallFor(const std::string& side) {
  auto& shared = sharedData();
  auto& module = customScene();
  if (side == "left") return {&shared.leftWall, &module.leftWallEnabled};
  if (side == "right") return {&shared.rightWall, &module.rightWallEnabled};
  return {};
}

void switchWall(const std::string& side, bool solid) {
  WallRef ref = wallFor(side);
  if (!ref.wall) return;
  *ref.enabled = solid;
  if (*ref.wall && !(*ref.wall)->removed()) {
    eng::Body body = eng::physics().body(**ref.wall);
    if (body.valid()) body.setSensor(!solid);
  }
  std::string line = (solid ? "Enable wall: " : "Disable wall: ") + side;
  trackedTimers().createTimer(CustomScene::kWallLogDelayMs, [line] { eng::log(line); });
}

}  // namespace

void CustomScene::enableWall(const std::string& side) { switchWall(side, true); }
void CustomScene::disableWall(const std::string& side) { switchWall(side, false); }

bool CustomScene::isWallEnabled(const std::string& side) const {
  WallRef ref = wallFor(side);
  return ref.enabled && ref.enabled->value_or(false);
}

void CustomScene::blockWalls() {
  leftWallBlocked = isWallEnabled("left");
  rightWallBlocked = isWallEnabled("right");
  enableWall("left");
  enableWall("right");
}

void CustomScene::restoreWalls() {
  if (!leftWallBlocked.value_or(false)) disableWall("left");
  if (!rightWallBlocked.value_or(false)) disableWall("right");
}

void CustomScene::pause() {
  eng::log("pause");
  eng::transition().pauseAll();
  eng::physics().pause();
  trackedTimers().pauseAllTimers();
  paused = true;
}

void CustomScene::resume() {
  eng::log("resume");
  eng::transition().resumeAll();
  eng::physics().start();
  trackedTimers().resumeAllTimers();
  paused = false;
}

}  // namespace tiptoe
