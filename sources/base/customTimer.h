#pragma once
// Tracked timers: delayed and repeating actions kept in one list so that the whole game can
// pause, resume and cancel them at once (pause panel, quit, restarts).
//
// A one-shot timer leaves the list 100 ms after it fired; a counted timer leaves it
// delay x count + 100 ms after it was made, whether or not it has fired that often (a timer
// paused for part of that time is cut short). Both drops run on plain platform timers, which
// pausing and flushing do not touch. Endless timers (count 0) stay until destroyed or flushed.
#include <functional>
#include <optional>
#include <vector>

#include "anim/Timers.h"

namespace tiptoe {

class customTimer {
 public:
  explicit customTimer(eng::Engine& engine);

  // count: absent fires once, 0 repeats without end, n > 0 fires n times. A negative count is
  // refused: nothing starts and the handle is empty.
  eng::Timer createTimer(double delayMs, std::function<void()> action, std::optional<int> count = std::nullopt);
  // True when the handle was tracked (it is cancelled and forgotten); false changes nothing.
  bool destroyTimer(const eng::Timer& handle);
  void flushAllTimers();
  void pauseAllTimers();
  void resumeAllTimers();

  size_t size() const { return timers_.size(); }
  bool tracks(const eng::Timer& handle) const;

  static constexpr double kDropDelayMs = 100;

 private:
  std::vector<eng::Timer> timers_;  // in order of creation
};

// The tracked-timer service of the running engine.
inline customTimer& trackedTimers() { return eng::Engine::current().service<customTimer>(); }

}  // namespace tiptoe
