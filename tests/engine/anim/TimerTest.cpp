/*
 * Checks timers under a clock that moves only when a test advances the engine, so firings can be
 * predicted to the frame. performWithDelay schedules a callback and returns a handle that can
 * pause, resume or cancel it. During a frame the timers that have come due fire, several times if
 * their period is shorter than the frame. A timer may be tied to a display object and then ends
 * with it. Each test makes its own Engine before it uses any timer.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "anim/Timers.h"

using namespace eng;

namespace {
// The fixed-step clock advances 1000/60 ms a frame.
constexpr double kFrame = 1000.0 / 60.0;
}  // namespace

TEST(Timers, IterationsDecideHowOftenATimerFires) {
  struct Case {
    int iterations;
    double delay;
    double runMs;
    int expected;
  };
  const Case cases[] = {
      {1, 100, 1000, 1},   // default: once
      {3, 100, 1000, 3},   // counted
      {0, 100, 1000, 10},  // endless keeps going
      {4, 500, 1000, 2},   // not done yet
      {-2, 100, 1000, 1},  // a negative count is refused: once, never endless
  };
  for (const auto& c : cases) {
    Engine e;
    int fired = 0;
    // The event's count is stored, not a tally, so expected also checks the number the callback is
    // told.
    Timer t = performWithDelay(c.delay, [&](TimerEvent& ev) { fired = ev.count; }, c.iterations);
    e.advanceMs(c.runMs);
    EXPECT_EQ(fired, c.expected) << "iterations " << c.iterations;
    EXPECT_EQ(t.count(), c.expected);
    // An endless timer is never finished and a counted one is when its count is used up; the
    // refused -2 fires once and is then finished too.
    bool finished = c.iterations < 0 || (c.iterations != 0 && c.expected == c.iterations);
    EXPECT_EQ(t.cancelled(), finished);
    EXPECT_EQ(timers().active(), finished ? 0u : 1u);
  }
}

TEST(Timers, PauseKeepsTheRemainingTime) {
  Engine e;
  int fired = 0;
  Timer t = performWithDelay(500, [&](TimerEvent&) { ++fired; });
  e.advanceFrames(12);  // 200 ms
  t.pause();
  EXPECT_TRUE(t.paused());
  EXPECT_NEAR(t.remaining(), 300, 1e-6);
  // Longer than the 300 ms left: a timer that kept its old due time would fire at once on
  // resuming.
  e.advanceMs(2000);
  EXPECT_EQ(fired, 0);
  EXPECT_NEAR(t.remaining(), 300, 1e-6);
  t.resume();
  double resumedAt = e.now();
  e.advanceFrames(17);  // 283 ms: not yet
  EXPECT_EQ(fired, 0);
  e.advanceFrames(1);  // 300 ms after resume
  EXPECT_EQ(fired, 1);
  EXPECT_NEAR(e.now() - resumedAt, 300, 1e-6);
}

TEST(Timers, OverdueTimerFiresAsOftenAsItsScheduleSaysInOneFrame) {
  Engine e;
  std::vector<int> perFrame;
  int fired = 0;
  performWithDelay(5, [&](TimerEvent&) { ++fired; }, 0);
  Timer counted = performWithDelay(5, [](TimerEvent&) {}, 7);
  for (int i = 0; i < 3; ++i) {
    int before = fired;
    e.step();
    perFrame.push_back(fired - before);
  }
  // 5, 10, 15 are due in the first frame (16.7 ms); 20..30 in the second; 35..50 in the third.
  EXPECT_EQ(perFrame, (std::vector<int>{3, 3, 4}));
  // Its firings go 3, 3, 1: the seventh is due at 35 ms, in the third frame.
  EXPECT_EQ(counted.count(), 7);  // the count still caps the catching up
  e.advanceMs(1000 - 3 * kFrame);
  // 1000 ms at 5 ms each: catching up loses no firing and adds no drift.
  EXPECT_EQ(fired, 200);
}

TEST(Timers, CancelInsideItsOwnCallbackStopsTheRemainingFirings) {
  Engine e;
  int fired = 0;
  performWithDelay(5, [&](TimerEvent& ev) {
    ++fired;
    // The third firing, due at 15 ms in the same frame, has to be dropped at once.
    if (ev.count == 2) ev.source.cancel();
  }, 0);
  e.step();  // three firings were due
  EXPECT_EQ(fired, 2);
  e.advanceFrames(5);
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(timers().active(), 0u);
}

TEST(Timers, TimerMadeInACallbackCountsFromTheCurrentFrameTime) {
  Engine e;
  double innerFiredAt = -1;
  performWithDelay(5, [&](TimerEvent&) {
    // Made at frame time 16.7 (the outer timer was due at 5): due at 56.7, not 45.
    performWithDelay(40, [&](TimerEvent&) { innerFiredAt = e.now(); });
  });
  e.step();
  EXPECT_EQ(timers().active(), 1u);  // made, not fired in the same frame
  e.advanceFrames(2);                // 50 ms
  EXPECT_LT(innerFiredAt, 0);
  // The fourth frame ends at 66.7 ms, the first one past the due time of 56.7.
  e.step();
  EXPECT_NEAR(innerFiredAt, 4 * kFrame, 1e-6);
}

TEST(Timers, HandlesCompareByIdentity) {
  Engine e;
  Timer a = performWithDelay(10, [](TimerEvent&) {});
  Timer b = performWithDelay(10, [](TimerEvent&) {});
  Timer a2 = a;
  EXPECT_EQ(a, a2);
  EXPECT_NE(a, b);
  EXPECT_FALSE(Timer().valid());
}

TEST(Timers, ThrowingCallbackEndsOnlyItselfWhenTheBoundaryHandlesIt) {
  Engine e;
  std::vector<std::string> reported;
  e.errors().setHandler([&](const std::string& where, const std::string& msg) {
    reported.push_back(where + ": " + msg);
    // True tells the boundary that the error is dealt with, so the run goes on.
    return true;
  });
  int other = 0;
  Timer bad = performWithDelay(10, [](TimerEvent&) { throw std::runtime_error("boom"); }, 0);
  performWithDelay(10, [&](TimerEvent&) { ++other; }, 0);
  e.advanceMs(50);
  EXPECT_EQ(other, bad.count());  // the throwing timer keeps its schedule too
  EXPECT_GE(other, 3);
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.front(), "timer: boom");
}

TEST(Timers, CancelAllStopsPausedTimersToo) {
  Engine e;
  int fired = 0;
  Timer p = performWithDelay(10, [&](TimerEvent&) { ++fired; });
  p.pause();
  performWithDelay(10, [&](TimerEvent&) { ++fired; }, 0);
  timers().cancelAll();
  // Resuming a cancelled timer must not bring it back to life.
  p.resume();
  e.advanceMs(100);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(p.cancelled());
  EXPECT_EQ(timers().active(), 0u);
}

TEST(Timers, TimerTiedToAnOwnerNeverFiresOnceTheOwnerIsGoneOrRemoved) {
  struct Case {
    const char* what;
    // Takes the pointer by reference, so that the last case can drop the test's own hold on the
    // owner.
    std::function<void(GroupPtr&)> loseOwner;  // runs 100 ms in, before the timer is due
  };
  const Case cases[] = {
      {"owner removed from the display", [](GroupPtr& g) { g->removeSelf(); }},
      {"owner's parent removed", [](GroupPtr& g) { g->parent()->removeSelf(); }},
      {"owner freed", [](GroupPtr& g) {
         g->removeSelf();
         g.reset();
       }},
  };
  for (const auto& c : cases) {
    Engine e;
    auto parent = make<Group>(nullptr);
    auto owner = make<Group>(parent);
    int fired = 0, other = 0;
    Timer t = performWithDelay(owner, 300, [&](TimerEvent&) { ++fired; }, 0);
    Timer tied = performWithDelay(300, [&](TimerEvent&) { ++fired; });
    // The second way to tie a timer: after it was made, with the same result as passing the owner
    // first.
    tied.stopWith(owner);
    performWithDelay(300, [&](TimerEvent&) { ++other; });
    e.advanceMs(100);
    c.loseOwner(owner);
    e.advanceMs(1000);
    EXPECT_EQ(fired, 0) << c.what;
    EXPECT_EQ(other, 1) << c.what << ": timers without an owner run on";
    EXPECT_TRUE(t.cancelled()) << c.what;
    EXPECT_TRUE(tied.cancelled()) << c.what;
    EXPECT_EQ(timers().active(), 0u) << c.what;
  }
}

TEST(Timers, OwnedTimerRunsWhileItsOwnerShowsAndStopsWhenAFiringRemovesIt) {
  Engine e;
  auto owner = make<Group>(nullptr);
  int fired = 0;
  Timer t = performWithDelay(owner, 10, [&](TimerEvent& ev) {
    ++fired;
    // The third firing is due at 30 ms, inside the second frame; removing the owner there ends the
    // timer although it is endless.
    if (ev.count == 3) owner->removeSelf();
  }, 0);
  e.advanceMs(500);
  EXPECT_EQ(fired, 3);
  EXPECT_TRUE(t.cancelled());
  // Tying a timer to a removed or empty owner cancels it at once.
  EXPECT_TRUE(performWithDelay(owner, 10, [&](TimerEvent&) { ++fired; }).cancelled());
  // A null owner is not the same as none: the timer is cancelled instead of running untied.
  EXPECT_TRUE(performWithDelay(GroupPtr{}, 10, [&](TimerEvent&) { ++fired; }).cancelled());
  e.advanceMs(100);
  EXPECT_EQ(fired, 3);
}
