/*
 * Runs delayed and repeating callbacks off the engine's frame clock. The service's list and the
 * handles share one state per timer, so a handle acts on the state directly and tick() sees the
 * change. Ending a timer only marks it done; tick() drops it from the list after its pass. States
 * can outlive the service, whose destructor marks them done and cuts their link to the engine.
 */
#include "anim/Timers.h"

#include <algorithm>
#include <string>

namespace eng {

namespace {
// Fixed-step frame times are sums of 1000/60; allow for rounding when a firing is due.
constexpr double kDueSlack = 1e-6;
}  // namespace

struct Timer::State {
  Engine* engine = nullptr;  // cleared when the service goes
  double delay = 0;
  std::function<void(TimerEvent&)> fn;
  int iterations = 1;  // 0: endless
  int count = 0;
  double nextFire = 0;
  double remainingAtPause = 0;
  bool paused = false;
  bool done = false;  // cancelled or finished
  bool owned = false;
  DisplayWeak owner;

  // The flag is needed because an empty weak pointer alone can't tell a timer that never had an
  // owner from one whose owner has died.
  bool ownerGone() const {
    if (!owned) return false;
    auto o = owner.lock();
    return !o || o->removed();
  }
  void stop() {
    done = true;
    fn = nullptr;  // drop captured references at once
  }
  double now() const { return engine ? engine->now() : 0; }
};

void Timer::pause() {
  if (!state_ || state_->done || state_->paused) return;
  // Paused at 100 with a firing due at 250, the timer keeps 150; resumed at 400, it fires at 550.
  state_->remainingAtPause = std::max(0.0, state_->nextFire - state_->now());
  state_->paused = true;
}

void Timer::resume() {
  if (!state_ || state_->done || !state_->paused) return;
  state_->paused = false;
  state_->nextFire = state_->now() + state_->remainingAtPause;
}

void Timer::cancel() {
  if (state_) state_->stop();
}

Timer& Timer::stopWith(const DisplayPtr& owner) {
  if (!state_ || state_->done) return *this;
  state_->owned = true;
  state_->owner = owner;
  if (state_->ownerGone()) state_->stop();
  return *this;
}

bool Timer::paused() const { return state_ && !state_->done && state_->paused; }
bool Timer::cancelled() const { return !state_ || state_->done; }
int Timer::count() const { return state_ ? state_->count : 0; }

double Timer::remaining() const {
  if (!state_ || state_->done) return 0;
  if (state_->paused) return state_->remainingAtPause;
  return std::max(0.0, state_->nextFire - state_->now());
}

TimerService::TimerService(Engine& engine) : engine_(engine) {
  hook_ = engine_.addFrameHook(Phase::Timers, [this] { tick(); }, FrameOrder::kTimers);
}

TimerService::~TimerService() {
  // The hook captures this service, so it must go before the members do.
  engine_.removeFrameHook(hook_);
  for (auto& s : timers_) {
    s->done = true;
    s->fn = nullptr;
    s->engine = nullptr;
  }
}

Timer TimerService::performWithDelay(double delayMs, std::function<void(TimerEvent&)> fn, int iterations) {
  auto s = std::make_shared<Timer::State>();
  s->engine = &engine_;
  s->delay = std::max(0.0, delayMs);
  s->fn = std::move(fn);
  if (iterations < 0) {
    log("timer: negative iteration count " + std::to_string(iterations) + ", firing once");
    iterations = 1;
  }
  s->iterations = iterations;
  s->nextFire = engine_.now() + s->delay;
  // Without a callback the caller gets a handle that is already finished, and the timer is never
  // listed.
  if (!s->fn) s->done = true;
  else timers_.push_back(s);
  return Timer(s);
}

Timer TimerService::performWithDelay(const DisplayPtr& owner, double delayMs, std::function<void(TimerEvent&)> fn,
                                     int iterations) {
  Timer t = performWithDelay(delayMs, std::move(fn), iterations);
  t.stopWith(owner);
  return t;
}

void TimerService::cancelAll() {
  // Emptying the list first means that code run by destroying a callback's captures can't disturb
  // this loop. A tick in progress has its own snapshot and stops on the done flags.
  auto all = std::move(timers_);
  timers_.clear();
  for (auto& s : all) {
    s->done = true;
    s->fn = nullptr;
  }
}

size_t TimerService::active() const {
  return static_cast<size_t>(
      std::count_if(timers_.begin(), timers_.end(), [](const auto& s) { return !s->done; }));
}

void TimerService::tick() {
  const double now = engine_.now();
  // Timers made by callbacks during this tick wait for the next frame.
  auto snapshot = timers_;
  for (auto& s : snapshot) {
    // A zero delay fires once per frame, never in a loop.
    bool once = s->delay <= 0;
    // Checked even for paused timers, which would otherwise stay listed after their owner has
    // gone.
    if (!s->done && s->ownerGone()) s->stop();
    // Catches up on missed periods: with a delay of 100 and a first firing due at 100, a frame at
    // 350 fires three times and leaves nextFire at 400. The flags are tested again each time
    // because a callback may cancel or pause its own timer.
    while (!s->done && !s->paused && s->nextFire <= now + kDueSlack) {
      ++s->count;
      bool last = s->iterations > 0 && s->count >= s->iterations;
      if (last) s->done = true;
      else s->nextFire = once ? now + 1 : s->nextFire + s->delay;
      TimerEvent ev{Timer(s), s->count, now};
      // The call uses a local function because cancelling inside the callback clears s->fn, which
      // would destroy the function while it runs.
      auto fn = last ? std::move(s->fn) : s->fn;
      if (last) s->fn = nullptr;
      if (fn) errorBoundary().run("timer", [&] { fn(ev); });
      if (once) break;
      // A firing may remove the owner: the firings still due stop with it.
      if (!s->done && s->ownerGone()) s->stop();
    }
  }
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& s) { return s->done; }),
                timers_.end());
}

}  // namespace eng
