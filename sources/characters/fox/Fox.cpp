/*
 * Switches a fox from a sleeping look to a running one and animates the look that state_ selects.
 * create loads both looks and registers the listeners; engine frames reach step, and pause and
 * resume only flip a flag that step reads. happy, jump and go act on the runner without changing
 * state_, so run has to come first for them to be seen. Removal ends in finalize, which cancels
 * the walk-off.
 */
#include "sources/characters/fox/Fox.h"

#include "core/Log.h"
#include "skeletal/AnimationState.h"
#include "skeletal/SkeletalError.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"
#include "sources/base/SkeltaAnimation.h"
#include "sources/scenes/SceneClock.h"

namespace tiptoe {

std::shared_ptr<Fox> Fox::create(eng::ParentRef parent, float x, float y, float scale, SceneClock* clock) {
  auto fox = eng::make<Fox>(parent.group);
  fox->name = "fox";
  fox->clock_ = clock;
  fox->load(true, scale);
  fox->load(false, scale);
  fox->x = x;
  fox->y = y;
  fox->listen();
  return fox;
}

Fox::~Fox() = default;

void Fox::load(bool sleeper, float scale) {
  const char* atlas = sleeper ? kSleeperAtlas : kRunnerAtlas;
  const char* file = sleeper ? kSleeperSkeleton : kRunnerSkeleton;
  const char* first = sleeper ? "idle-sleep3" : "jump";
  // Each look is loaded in its own call, so one failing file leaves the other usable. Its pointers
  // then stay null, which is why the methods below test them.
  try {
    SkeltaLoad l = skeltaAnimation().load(atlas, file, sleeper ? kSleeperX : kRunnerX, 0, scale, first, kFolder);
    insert(l.skeleton->group);
    l.skeleton->group->isVisible = sleeper;
    (sleeper ? sleeper_ : runner_) = l.skeleton;
    (sleeper ? sleeperState_ : runnerState_) = l.state;
  } catch (const std::exception& e) {
    // The fox still plays its part without that look.
    eng::log(std::string("fox: no ") + (sleeper ? "sleeper" : "runner") + ": " + e.what());
  }
}

void Fox::listen() {
  auto self = shared_from_this();
  auto& bus = eng::runtime();
  // The listeners capture this weak pointer; a strong one stored with the fox itself would be a
  // cycle that keeps it alive.
  std::weak_ptr<Fox> weak = std::static_pointer_cast<Fox>(self);
  frameListener_ = bus.add(
      "enterFrame",
      [weak](eng::Event& e) {
        if (auto f = weak.lock()) f->step(e.time);
        return false;
      },
      self);
  pauseListener_ = bus.add(
      "pause",
      [weak](eng::Event&) {
        if (auto f = weak.lock()) f->pause();
        return false;
      },
      self);
  resumeListener_ = bus.add(
      "resume",
      [weak](eng::Event&) {
        if (auto f = weak.lock()) f->resume();
        return false;
      },
      self);
  addFinalizeListener([weak](eng::DisplayObject&) {
    if (auto f = weak.lock()) f->finalize();
  });
}

void Fox::finalize() {
  if (finalized_) return;
  finalized_ = true;
  leave_.cancel();
  eng::log("FOX::FINALIZE");
}

void Fox::step(double nowMs) {
  if (removed()) return;
  // While paused the stored time still moves on, so a resume does not jump ahead. The first frame
  // only sets the starting time.
  if (paused_ || !lastEvent_) {
    lastEvent_ = nowMs;
    return;
  }
  const double elapsed = (nowMs - *lastEvent_) / 1000.0;
  // lastEvent_ is left alone on a skipped frame, so short frames add up: at 16 ms each, the first
  // is skipped and the second advances by 0.032 s.
  if (elapsed <= kStepSeconds) return;
  auto& skeleton = state_ == State::idle ? sleeper_ : runner_;
  auto& state = state_ == State::idle ? sleeperState_ : runnerState_;
  if (skeleton && state) {
    state->apply(*skeleton);
    skeleton->updateWorldTransform();
    state->update(static_cast<float>(elapsed));
  }
  lastEvent_ = nowMs;
}

void Fox::run() {
  state_ = State::run;
  if (sleeper_) sleeper_->group->isVisible = false;
  if (runner_) runner_->group->isVisible = true;
  happy();
}

void Fox::happy() {
  if (runnerState_) runnerState_->setAnimation(0, "happy", false);
}

void Fox::jump() {
  if (runnerState_) runnerState_->setAnimation(0, "jump", false);
}

void Fox::go(std::function<void()> callback) {
  if (removed()) return;
  if (runnerState_) runnerState_->setAnimation(0, "walk", true);
  leaving_ = true;
  auto o = eng::TweenOptions::over(kLeaveMs).set(eng::TweenProp::x, kLeaveX);
  o.onComplete = [callback](const eng::DisplayPtr& target) {
    // The fox leaves the display before the callback runs, so the callback finds it already
    // removed.
    target->removeSelf();
    if (callback) callback();
  };
  auto self = shared_from_this();
  leave_ = clock_ ? clock_->tween(self, o) : eng::transition().to(self, o);
}

std::string Fox::runnerAnimation() const {
  auto e = runnerState_ ? runnerState_->current(0) : nullptr;
  return e ? e->name() : "";
}

std::string Fox::sleeperAnimation() const {
  auto e = sleeperState_ ? sleeperState_->current(0) : nullptr;
  return e ? e->name() : "";
}

}  // namespace tiptoe
