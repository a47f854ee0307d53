#pragma once
// Platform timers driven by the frame clock (Phase::Timers).
#include <functional>
#include <memory>

#include "core/Engine.h"

namespace eng {

class TimerService;

// A handle to one timer. Handles compare by identity; a default handle is empty.
//
// A timer may be tied to an owner (a display object, held weakly): once the owner is gone or
// removed from the display, the timer is cancelled without firing. Scenes tie their timers to
// their view, so that a timer made late (after the scene flushed its timers, or from a
// completion that ran during its removal) never calls into a scene that is gone.
class Timer {
 public:
  Timer() = default;
  bool valid() const { return static_cast<bool>(state_); }
  // Ties the timer to `owner` (see above); an empty or removed owner cancels it at once.
  Timer& stopWith(const DisplayPtr& owner);
  void pause();    // keeps the remaining time
  void resume();
  void cancel();   // safe inside the timer's own callback
  bool paused() const;
  bool cancelled() const;  // cancelled or finished
  int count() const;       // how many times it has fired
  double remaining() const;  // ms until the next firing (when paused: what is kept)
  bool operator==(const Timer& o) const { return state_ == o.state_; }
  bool operator!=(const Timer& o) const { return state_ != o.state_; }
  struct State;
  explicit Timer(std::shared_ptr<State> s) : state_(std::move(s)) {}
  const std::shared_ptr<State>& state() const { return state_; }

 private:
  std::shared_ptr<State> state_;
};

struct TimerEvent {
  Timer source;
  int count = 0;  // 1 on the first firing
  double time = 0;
};

class TimerService {
 public:
  explicit TimerService(Engine& engine);
  ~TimerService();
  // iterations: 1 by default, n, or 0 for endless. A timer overdue by several periods fires as
  // many times as its schedule says within one frame.
  Timer performWithDelay(double delayMs, std::function<void(TimerEvent&)> fn, int iterations = 1);
  // The same, tied to `owner` from the start (Timer::stopWith).
  Timer performWithDelay(const DisplayPtr& owner, double delayMs, std::function<void(TimerEvent&)> fn,
                         int iterations = 1);
  void cancelAll();
  size_t active() const;

 private:
  void tick();
  Engine& engine_;
  std::vector<std::shared_ptr<Timer::State>> timers_;
  Engine::HookId hook_;
};

inline TimerService& timers() { return Engine::current().service<TimerService>(); }
inline Timer performWithDelay(double delayMs, std::function<void(TimerEvent&)> fn, int iterations = 1) {
  return timers().performWithDelay(delayMs, std::move(fn), iterations);
}
inline Timer performWithDelay(const DisplayPtr& owner, double delayMs, std::function<void(TimerEvent&)> fn,
                              int iterations = 1) {
  return timers().performWithDelay(owner, delayMs, std::move(fn), iterations);
}

}  // namespace eng
