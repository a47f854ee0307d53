/*
 * Lists the handle of each timer it makes and removes it later through a second, unlisted timer
 * that calls destroyTimer. Pausing, resuming and flushing reach only the handles still listed.
 * Because destroyTimer ignores a handle it no longer finds, a drop that comes after an early
 * destroy or a flush does nothing.
 */
#include "sources/base/customTimer.h"

#include <algorithm>

#include "core/Log.h"

namespace tiptoe {

customTimer::customTimer(eng::Engine&) {
  // Make the platform timers first so that they outlive this list.
  eng::timers();
}

eng::Timer customTimer::createTimer(double delayMs, std::function<void()> action, std::optional<int> count) {
  if (count && *count < 0) {
    eng::log("customTimer: negative repeat count refused");
    return {};
  }
  auto act = std::make_shared<std::function<void()>>(std::move(action));
  eng::Timer handle;
  // Without a count the drop is timed from the firing, so a pause cannot cut the action short as
  // it can with a count of 1.
  if (!count) {
    handle = eng::performWithDelay(
        delayMs,
        [this, act](eng::TimerEvent& e) {
          // Copied out of the event, since the drop needs the handle after this callback has
          // returned.
          eng::Timer self = e.source;
          auto drop = [this, self] {
            eng::performWithDelay(kDropDelayMs, [this, self](eng::TimerEvent&) { destroyTimer(self); });
          };
          // Even an action that fails leaves the list.
          try {
            if (*act) (*act)();
          } catch (...) {
            drop();
            throw;
          }
          drop();
        },
        1);
  } else {
    handle = eng::performWithDelay(
        delayMs, [act](eng::TimerEvent&) { if (*act) (*act)(); }, *count);
  }
  timers_.push_back(handle);
  if (count && *count > 0) {
    // For 15 ms and 20 repeats the drop comes after 15 x 20 + 100 = 400 ms.
    eng::performWithDelay(delayMs * *count + kDropDelayMs,
                          [this, handle](eng::TimerEvent&) { destroyTimer(handle); });
  }
  return handle;
}

bool customTimer::destroyTimer(const eng::Timer& handle) {
  if (!handle.valid()) return false;
  auto it = std::find(timers_.begin(), timers_.end(), handle);
  if (it == timers_.end()) return false;
  eng::Timer t = *it;
  timers_.erase(it);
  t.cancel();
  return true;
}

void customTimer::flushAllTimers() {
  // Newest first; an action cancelled here never runs.
  while (!timers_.empty()) {
    eng::Timer t = timers_.back();
    timers_.pop_back();
    t.cancel();
  }
}

void customTimer::pauseAllTimers() {
  // Looping over a copy stays valid even if the list changes during the calls.
  auto copy = timers_;
  for (auto& t : copy) t.pause();
}

void customTimer::resumeAllTimers() {
  auto copy = timers_;
  for (auto& t : copy) t.resume();
}

bool customTimer::tracks(const eng::Timer& handle) const {
  return handle.valid() && std::find(timers_.begin(), timers_.end(), handle) != timers_.end();
}

}  // namespace tiptoe
