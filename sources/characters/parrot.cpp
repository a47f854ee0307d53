/*
 * Shows one skeleton in a group and advances it from the runtime's frame event. The listener
 * passes the event's time stamp to enterFrame(), which gathers short frames until a step is due;
 * fly() merely changes the animation being stepped.
 */
#include "sources/characters/parrot.h"

#include "core/Engine.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"
#include "sources/characters/Parrot/Class.h"
#include "sources/other/SkeletonEffects/Controller.h"

namespace tiptoe {

std::shared_ptr<parrot> parrot::create(float x, float y, float scale) {
  std::shared_ptr<parrot> bird(new parrot());
  bird->name = "parrot";
  bird->load_ = skeltaAnimation().load(Parrot::kAtlas, Parrot::kSkeleton, 0, 0, scale, kTalk, Parrot::kFolder);
  bird->insert(bird->load_.skeleton->group);
  bird->highlight_ = SkeletonEffects::implement(*bird->load_.skeleton);
  bird->x = x;
  bird->y = y;
  std::weak_ptr<parrot> weak = bird;
  bird->frameListener_ = eng::runtime().add(
      "enterFrame",
      [weak](eng::Event& e) {
        if (auto self = weak.lock()) self->enterFrame(e.time);
        return false;
      },
      bird);
  bird->addFinalizeListener([](eng::DisplayObject& self) {
    auto& me = static_cast<parrot&>(self);
    if (me.frameListener_ && eng::Engine::exists()) eng::runtime().remove(me.frameListener_);
    // Zero marks that no listener is held.
    me.frameListener_ = 0;
  });
  return bird;
}

void parrot::fly() {
  if (load_.state) load_.state->setAnimation(0, kFly, true);
}

void parrot::enterFrame(double nowMs) {
  if (!lastStep_) {
    lastStep_ = nowMs;
    return;
  }
  const double elapsed = nowMs - *lastStep_;
  // Skipped frames keep lastStep_, so their time isn't lost: 30 ms waits, and the next 30 ms gives
  // one step of 0.06 s.
  if (elapsed <= kStepMs) return;
  // The pose is applied before the state advances, so each step shows the time reached by the
  // previous one.
  load_.state->apply(*load_.skeleton);
  load_.skeleton->updateWorldTransform();
  load_.state->update(static_cast<float>(elapsed / 1000.0));
  lastStep_ = nowMs;
}

}  // namespace tiptoe
