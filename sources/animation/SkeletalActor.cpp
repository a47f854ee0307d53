/*
 * Turns a loaded skeleton into a moving figure and ties timers and tweens to its stay on the
 * display. A creator calls load first, which fills skeleton and state, then place; while either is
 * null, the update and draw steps return without doing anything. Timers started through after
 * collect in timers_, which the finalize listener added by place empties.
 */
#include "sources/animation/SkeletalActor.h"

#include <algorithm>

#include "anim/Tween.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"
#include "sources/base/SkeltaAnimation.h"
#include "sources/base/customTimer.h"

namespace tiptoe::animation {

void SkeletalActor::load(const ActorFiles& files) {
  SkeltaLoad loaded = skeltaAnimation().load(files.atlas, files.skeleton, files.loadX, files.loadY,
                                             files.skeletonScale, files.startAnimation, files.folder);
  skeleton = loaded.skeleton;
  state = loaded.state;
  insert(skeleton->group);
}

void SkeletalActor::place(eng::ParentRef parent, float px, float py, float scale) {
  implement(shared_from_this());
  // One listener is enough however often place runs; a second would only repeat endTimers.
  if (!timersWatched_) {
    timersWatched_ = true;
    addFinalizeListener([this](eng::DisplayObject&) { endTimers(); });
  }
  x = px;
  y = py;
  if (parent.group) parent.group->insert(shared_from_this());
  // The scale multiplies what is there: placing twice with 0.5 leaves a quarter of the size.
  xScale *= scale;
  yScale *= scale;
}

void SkeletalActor::plainUpdate(double seconds) {
  if (!state || !skeleton) return;
  state->apply(*skeleton);
  skeleton->updateWorldTransform();
  // Advancing comes last, so the first update shows the animation at its current time, not one
  // frame further on.
  state->update(static_cast<float>(seconds));
}

void SkeletalActor::draw() {
  if (!state || !skeleton) return;
  state->apply(*skeleton);
  skeleton->updateWorldTransform();
}

eng::Timer SkeletalActor::after(double ms, std::function<void()> action) {
  if (removed()) return {};
  // A weak handle keeps a waiting timer from holding the figure in memory.
  std::weak_ptr<eng::DisplayObject> weak = shared_from_this();
  eng::Timer timer = trackedTimers().createTimer(ms, [weak, action = std::move(action)] {
    auto self = weak.lock();
    if (self && !self->removed() && action) action();
  });
  // Forget the ones that have run, so the list does not grow with the actor's life.
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                               [](const eng::Timer& t) { return !t.valid() || t.cancelled(); }),
                timers_.end());
  timers_.push_back(timer);
  return timer;
}

size_t SkeletalActor::pendingTimers() const {
  return static_cast<size_t>(std::count_if(timers_.begin(), timers_.end(), [](const eng::Timer& t) {
    return t.valid() && !t.cancelled();
  }));
}

void SkeletalActor::endTimers() {
  if (!eng::Engine::exists()) return;
  auto& tracked = trackedTimers();
  for (auto& t : timers_) {
    // A timer the tracker does not destroy is cancelled directly.
    if (!tracked.destroyTimer(t)) t.cancel();
  }
  timers_.clear();
  eng::transition().cancel(this);
}

}  // namespace tiptoe::animation
