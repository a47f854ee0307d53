/*
 * Keeps a scene's timers in two lists, those that follow its pause and those that ignore it, while
 * its tweens are reached by tag alone. The tag therefore has to stay the same while tweens run, or
 * pause, resume and flush would miss them.
 */
#include "sources/scenes/SceneClock.h"

#include <algorithm>

#include "sources/base/customTimer.h"

namespace tiptoe {

// flush uses the engine's timers and transitions, so it runs only while the engine exists.
SceneClock::~SceneClock() {
  if (eng::Engine::exists()) flush();
}

// Drops finished handles, so the lists do not grow over a long scene.
void SceneClock::prune() {
  auto done = [](const eng::Timer& t) { return !t.valid() || t.cancelled(); };
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), done), timers_.end());
  unpausable_.erase(std::remove_if(unpausable_.begin(), unpausable_.end(), done), unpausable_.end());
}

eng::Timer SceneClock::after(double delayMs, std::function<void()> action, std::optional<int> count) {
  prune();
  eng::Timer t = trackedTimers().createTimer(delayMs, std::move(action), count);
  if (!t.valid()) return t;
  // Without this, a timer made during a pause would run ahead of its scene.
  if (paused_) t.pause();
  timers_.push_back(t);
  return t;
}

eng::Timer SceneClock::afterIgnoringPause(double delayMs, std::function<void()> action) {
  prune();
  auto fn = std::make_shared<std::function<void()>>(std::move(action));
  eng::Timer t = eng::performWithDelay(delayMs, [fn](eng::TimerEvent&) { (*fn)(); });
  unpausable_.push_back(t);
  return t;
}

eng::Tween SceneClock::tween(const eng::DisplayPtr& target, eng::TweenOptions options) {
  options.tag = tag_;
  eng::Tween t = eng::transition().to(target, std::move(options));
  if (paused_) t.pause();
  return t;
}

void SceneClock::pause() {
  paused_ = true;
  prune();
  for (auto& t : timers_) t.pause();
  eng::transition().pauseTag(tag_);
}

void SceneClock::resume() {
  paused_ = false;
  prune();
  for (auto& t : timers_) t.resume();
  eng::transition().resumeTag(tag_);
}

void SceneClock::flush() {
  for (auto& t : timers_)
    if (!trackedTimers().destroyTimer(t)) t.cancel();
  for (auto& t : unpausable_) t.cancel();
  timers_.clear();
  unpausable_.clear();
  eng::transition().cancelTag(tag_);
}

// Finished handles may still be listed here, so each one is checked.
size_t SceneClock::pendingTimers() const {
  size_t n = 0;
  for (auto& t : timers_) n += t.valid() && !t.cancelled();
  for (auto& t : unpausable_) n += t.valid() && !t.cancelled();
  return n;
}

}  // namespace tiptoe
