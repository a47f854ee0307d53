/*
 * Contacts arrive through a listener that hands their beginnings to touched, and there a subclass
 * decides between a push and a knock. A knock makes noise and starts a mute, which update lifts
 * again by the object's own clock. For swaying obstacles, init sets up the body, the pivot and the
 * listener.
 */
#include "sources/items/ClinkingObstacle.h"

#include <cmath>

#include "core/Event.h"
#include "sources/base/ObjectName.h"
#include "sources/base/customAudio.h"
#include "sources/scenes/custom_scene.h"

namespace tiptoe {

ObstacleSounds::ObstacleSounds(eng::Engine&)
    : knock(gameAudio().loadSfx(ClinkingObstacle::kKnockSound)),
      clink(gameAudio().loadSfx(ClinkingObstacle::kClinkSound)) {}

void makeNoise(double volume) {
  eng::Event e;
  e.name = "noise";
  e.set("volume", volume);
  eng::runtime().dispatch(e);
}

void ClinkingObstacle::update(double seconds) {
  // The mute is measured on this scaled clock: at a rate of 2, its 0.2 seconds pass in 0.1 seconds
  // of frame time.
  time_ += seconds * clockRate_;
  step(seconds);
  if (soundDisabled_ && time_ - sdTime_ > kMuteSeconds) soundDisabled_ = false;
}

bool ClinkingObstacle::knock(double noise, const eng::AudioHandle* sound) {
  // While muted, the noise is held back along with the sound, so a rattling contact does not pile
  // up on the noise meter.
  if (soundDisabled_) return false;
  makeNoise(noise);
  if (sound) gameAudio().playSfx(*sound);
  soundDisabled_ = true;
  sdTime_ = time_;
  return true;
}

void ClinkingObstacle::listen() {
  // The listener holds the obstacle weakly, so listening does not keep it alive.
  std::weak_ptr<ClinkingObstacle> weak = std::static_pointer_cast<ClinkingObstacle>(shared_from_this());
  eng::physics().addCollisionListener(*this, [weak](eng::CollisionEvent& e) {
    auto self = weak.lock();
    if (!self || self->removed()) return true;
    if (e.phase == "began") {
      auto keep = self->shared_from_this();  // a noise listener may drop the scene's handle
      self->touched(e);
    }
    return true;
  });
}

void SwayingObstacle::init(CustomScene& scene) {
  // The body comes first, since the pivot and the contact listener both work on it.
  addBody(scene, body);
  if (pinned) joint = eng::physics().pivot(*this, nullptr, support);
  listen();
}

void SwayingObstacle::touched(eng::CollisionEvent& e) {
  if (objectNameOf(e.other) == "gnome") {
    const float vx = e.otherVelocity.x;
    // The spin is compared with its sign, so -300 still takes a push and 120 does not. The hero's
    // speed counts either way.
    if (body.angularVelocity() < kMaxSpinToPush && std::fabs(vx) > kMinHeroSpeed)
      body.setAngularVelocity(spinFromHero(vx));
    // The hero never knocks: he turns the object silently, and other things hitting it make the
    // sound.
    return;
  }
  knock(knockNoise_, &eng::Engine::current().service<ObstacleSounds>().knock);
}

}  // namespace tiptoe
