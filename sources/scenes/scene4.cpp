/*
 * Runs the room from construction to teardown. Creation lays out the stage, the objects and the
 * summary panel; entry then places the hero on that stage and starts listening for the "explosion"
 * event. Each frame moves the hero first, then the rig, the bird and the parrot. A noise alarm
 * ends the attempt through gotcha(), while walking past the exit threshold leads to the next
 * scene.
 */
#include "sources/scenes/scene4.h"

#include "core/Engine.h"
#include "core/Log.h"
#include "sources/camera/camera.h"
#include "sources/characters/Parrot/Class.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/controls/controls.h"
#include "sources/other/gotcha/gotcha.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/MenuCommon.h"
#include "sources/scenes/SceneNames.h"
#include "sources/base/UseSpot.h"
#include "sources/sharedData.h"
#include "sources/ui/NoiseMeter/Meter.h"
#include "sources/ui/SummaryPanel/Panel.h"

namespace tiptoe::scenes {

scene4::scene4() {
  ownName = names::kScene4;
  restartData = ResetData{names::kScene4, {names::kScene4}};
  preloadGotcha();
  loadSounds();
}

void scene4::onCreate(eng::SceneEvent&) {
  eng::log("SCENE4::CREATE");
  if (auto* meter = NoiseMeter::fromShared()) meter->reset();
  switching = false;
  dialogShown = false;
  clearConversation();
  // The stage comes before the objects because buildObjects() reads its centre and inserts into
  // its layers.
  stage.build(*this);
  takeHero();
  buildObjects();
  const auto& m = eng::display();
  summaryPanel = SummaryPanel::create(view, m.centerX(), m.centerY(), {names::kScene4}, names::kScene5);
  makeParrot(stage.objects, 0, 0);
}

void scene4::willShow(eng::SceneEvent& e) {
  auto& shared = sharedData();
  shared.currentScene = shared_from_this();
  auto hero = takeHero();
  const float cx = stage.cx, cy = stage.cy;
  // From the left, the hero walks from cx - 121 to cx + 105 and so passes cup 4 at cx + 90, whose
  // fall leads to the opening talk. Any other entry keeps the hero's height and moves only x, to
  // the right screen edge.
  if (entryPosition(e) == "left") {
    hero->setPosition(cx + kEntryDx, cy + kEntryDy);
    takeControl();
    hero->goTo(cx + kWalkInDx);
  } else {
    const auto& m = eng::display();
    hero->setPosition(m.screenOriginX + m.actualContentWidth, hero->y);
  }
  if (parrot) {
    parrot->x = hero->x;
    parrot->y = hero->y + kParrotDy;
  }
  mountHero(stage.world);
  stage.mount(*this);
  logEntry(e, hero->x);
  std::weak_ptr<CustomScene> weak = weak_from_this();
  // A nonzero handle means the listener is already registered, so showing the room again adds no
  // second one. The weak reference keeps the listener from holding the room alive.
  if (!explosionListener_)
    explosionListener_ = eng::runtime().add("explosion", [weak](eng::Event&) {
      auto self = std::static_pointer_cast<scene4>(weak.lock());
      if (self && sharedData().currentScene == self) self->shakeCamera();
      return false;
    });
}

void scene4::didShow(eng::SceneEvent&) {
  playThemeMusic();
  controls().hide();
  fadeInScene();
}

void scene4::willHide(eng::SceneEvent&) {
  if (explosionListener_ && eng::Engine::exists()) eng::runtime().remove(explosionListener_);
  // Zeroing the handle lets onDestroy() call this again without a second removal.
  explosionListener_ = 0;
}

void scene4::onDestroy(eng::SceneEvent& e) {
  willHide(e);
  // Neither the meter nor the shared record may keep a removed room: the meter would ring it,
  // and a room still "current" would keep itself alive and answer the alarm.
  if (auto* meter = NoiseMeter::fromShared()) meter->unsetAlarmTarget(static_cast<const NoiseAlarmTarget*>(this));
  auto& shared = sharedData();
  if (shared.currentScene.get() == this) shared.currentScene.reset();
  levelDestroy();
}

void scene4::update(const FrameEvent& frame) {
  auto hero = gnome();
  if (!hero) return;
  hero->update(frame);
  rig.update();
  updateBird(frame);
  parrotFollow(stage.cy + kParrotTopDy);
  if (hero->x > stage.cx + kExitDx) exitTo(names::kScene5, "left");
}

void scene4::shakeCamera() {
  if (camera) camera->shake(kShake);
}

void scene4::noiseAlarm() {
  auto hero = gnome();
  // An alarm counts only while this room is current, has a hero and is not already switching.
  if (switching || sharedData().currentScene.get() != this || !hero) return;
  eng::log("scene4: caught");
  enableWall("left");
  enableWall("right");
  blockWalls();
  gotcha(*this, hero, names::kScene4, {names::kScene4});
}

double scene4::noiseLevel() {
  auto* meter = NoiseMeter::fromShared();
  return meter ? meter->noiseLevel : 0;
}

void scene4::makeNoise(double volume) {
  if (auto* meter = NoiseMeter::fromShared()) meter->addNoise(volume);
}

}  // namespace tiptoe::scenes
