/*
 * Runs a crow out of two skeletons that are both loaded and inserted at creation. show keeps the
 * visible group and cawing_ in agreement, and update steps whatever current() picks from that
 * flag. crow and peck switch the look at once and leave the sound or the pecking to a timer with a
 * random wait.
 */
#include "sources/characters/crow/Crow.h"

#include "files/Random.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"
#include "sources/base/customAudio.h"
#include "sources/other/SkeletonEffects/Controller.h"

namespace tiptoe {

CrowSounds::CrowSounds(eng::Engine&) : caw(gameAudio().loadSfx(Crow::kSound)) {}

std::shared_ptr<Crow> Crow::create(float x, float y) {
  // Asked for here so that the sound is loaded before the first caw is due; the timer in crow
  // looks up the same service.
  eng::Engine::current().service<CrowSounds>();
  auto crow = std::shared_ptr<Crow>(new Crow());
  crow->name = "crow";
  auto& rnd = eng::random();
  crow->cawSkeleton = skeltaAnimation().load(kCawAtlas, kCawSkeleton, kOffsetX, kOffsetY, kScale, kCawAnimation, kFolder);
  crow->idleSkeleton = skeltaAnimation().load(kIdleAtlas, kIdleSkeleton, kOffsetX, kOffsetY, kScale, kIdleAnimation, kFolder);
  // Crows made together do not move in step.
  for (SkeltaLoad* s : {&crow->cawSkeleton, &crow->idleSkeleton})
    s->state->update(static_cast<float>(rnd.next() * kMaxStartPhase));
  crow->glow = SkeletonEffects::implement(*crow->idleSkeleton.skeleton);
  crow->insert(crow->idleSkeleton.skeleton->group);
  crow->insert(crow->cawSkeleton.skeleton->group);
  crow->show(false);
  crow->listen(crow, false);
  crow->x = x;
  crow->y = y;
  return crow;
}

void Crow::show(bool cawing) {
  cawing_ = cawing;
  cawSkeleton.skeleton->group->isVisible = cawing;
  idleSkeleton.skeleton->group->isVisible = !cawing;
}

void Crow::crow() {
  show(true);
  std::weak_ptr<Crow> weak = std::static_pointer_cast<Crow>(shared_from_this());
  const double wait = eng::random().range(0, kMaxWaitMs);
  // A second call starts its own three caws; the first ones still sound.
  cawTimer_ = eng::timers().performWithDelay(shared_from_this(), wait, [weak](eng::TimerEvent&) {
    auto self = weak.lock();
    if (!self || self->removed()) return;
    auto sound = eng::Engine::current().service<CrowSounds>().caw;
    gameAudio().playSfx(sound);
    // The first caw has just been started, so kCaws - 1 = 2 repeats remain: caws at 0, 800 and
    // 1600 ms after the wait. The callback keeps only the sound handle and needs nothing from the
    // crow.
    eng::timers().performWithDelay(
        self, kCawEveryMs, [sound](eng::TimerEvent&) { gameAudio().playSfx(sound); }, kCaws - 1);
  });
}

void Crow::peck() {
  show(false);
  std::weak_ptr<Crow> weak = std::static_pointer_cast<Crow>(shared_from_this());
  const double wait = eng::random().range(0, kMaxWaitMs);
  // Until the wait ends the idle skeleton keeps the animation it had; then pecking loops on track
  // 0 in its place.
  peckTimer_ = eng::timers().performWithDelay(shared_from_this(), wait, [weak](eng::TimerEvent&) {
    if (auto self = weak.lock(); self && !self->removed())
      self->idleSkeleton.state->setAnimation(0, kPeckAnimation, true);
  });
}

void Crow::update(double dt) { poseAndAdvance(*current(), dt); }

}  // namespace tiptoe
