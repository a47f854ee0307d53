/*
 * Checks the timers that the game tracks in a list so that it can pause, resume or cancel them
 * together. A tracked timer fires on the engine's clock, and a separate plain timer later drops it
 * from the list. That drop comes 100 ms after the planned last firing and does not wait for
 * pauses, which explains the time windows used here. The checks sit some way before and after each
 * due time, because the clock moves in frames.
 */
#include <gtest/gtest.h>

#include "anim/Timers.h"
#include "sources/base/customTimer.h"

using tiptoe::customTimer;
using tiptoe::trackedTimers;

namespace {

// The engine is declared first because members are built in that order, so it is running before
// the tracked timers are fetched.
class TrackedTimers : public ::testing::Test {
 protected:
  eng::Engine engine{eng::EngineConfig::forTests()};
  customTimer& timers = trackedTimers();
  int fired = 0;
  std::function<void()> count() {
    return [this] { ++fired; };
  }
  // Runs the clock to `ms` after the test's start.
  void at(double ms) { engine.advanceMs(ms - engine.now()); }
};

}  // namespace

TEST_F(TrackedTimers, OneShotFiresOnceAndLeavesTheList100msLater) {
  auto t = timers.createTimer(500, count());
  at(480);
  EXPECT_EQ(fired, 0);
  at(530);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(timers.tracks(t));  // until its drop
  at(650);
  EXPECT_FALSE(timers.tracks(t));
  EXPECT_FALSE(timers.destroyTimer(t));
  at(2000);
  EXPECT_EQ(fired, 1);
}

// The drop is due at delay times count plus 100 ms: 500 * 4 + 100 = 2100.
TEST_F(TrackedTimers, CountedTimerFiresItsCountAndLeaves2100msAfterCreation) {
  auto t = timers.createTimer(500, count(), 4);
  at(2060);
  EXPECT_EQ(fired, 4);
  EXPECT_TRUE(timers.tracks(t));
  at(2140);
  EXPECT_FALSE(timers.tracks(t));
  at(4000);
  EXPECT_EQ(fired, 4);
}

TEST_F(TrackedTimers, EndlessTimerRepeatsUntilDestroyed) {
  auto t = timers.createTimer(100, count(), 0);
  at(1050);
  EXPECT_EQ(fired, 10);
  EXPECT_TRUE(timers.tracks(t));
  EXPECT_TRUE(timers.destroyTimer(t));
  EXPECT_FALSE(timers.destroyTimer(t));
  at(2000);
  EXPECT_EQ(fired, 10);
  EXPECT_EQ(timers.size(), 0u);
}

TEST_F(TrackedTimers, ActionMayDestroyItsOwnTimer) {
  eng::Timer t;
  // The action captures t by reference because the timer is assigned only after createTimer
  // returns.
  t = timers.createTimer(100, [&] {
    ++fired;
    if (fired == 3) timers.destroyTimer(t);
  }, 0);
  at(1000);
  EXPECT_EQ(fired, 3);
  EXPECT_EQ(timers.size(), 0u);
}

TEST_F(TrackedTimers, FlushCancelsEverythingBeforeItFires) {
  timers.createTimer(500, count());
  timers.createTimer(300, count(), 0);
  timers.createTimer(200, count(), 3);
  timers.flushAllTimers();
  EXPECT_EQ(timers.size(), 0u);
  at(3000);
  EXPECT_EQ(fired, 0);
}

TEST_F(TrackedTimers, PauseStopsTrackedTimersOnlyAndResumeContinuesFromWhereTheyStood) {
  int plain = 0;
  timers.createTimer(300, count());
  eng::performWithDelay(300, [&](eng::TimerEvent&) { ++plain; });
  at(100);
  timers.pauseAllTimers();
  at(1000);
  EXPECT_EQ(plain, 1);
  EXPECT_EQ(fired, 0);
  // The timer had run 100 of its 300 ms, so after resuming at 1000 it fires near 1200.
  timers.resumeAllTimers();
  at(1150);  // 200 ms were left at the pause
  EXPECT_EQ(fired, 0);
  at(1250);
  EXPECT_EQ(fired, 1);
}

// One firing at 500 ms comes before the pause. The drop cancels the timer at 2100 ms, so resuming
// cannot bring back the other three.
TEST_F(TrackedTimers, CountedTimerPausedPastItsRunIsCutShortByItsDrop) {
  auto t = timers.createTimer(500, count(), 4);
  at(600);
  EXPECT_EQ(fired, 1);
  timers.pauseAllTimers();
  at(2600);  // the drop (2,100 ms) runs on a plain timer during the pause
  EXPECT_FALSE(timers.tracks(t));
  timers.resumeAllTimers();
  at(5000);
  EXPECT_EQ(fired, 1);
}

TEST_F(TrackedTimers, DestroyAndRefusals) {
  EXPECT_FALSE(timers.destroyTimer(eng::Timer{}));
  auto plain = eng::performWithDelay(100, [](eng::TimerEvent&) {});
  EXPECT_FALSE(timers.destroyTimer(plain));  // never tracked: left running
  EXPECT_FALSE(plain.cancelled());
  // A count of 0 means endless, but a negative one is refused with an invalid timer and nothing is
  // tracked.
  auto refused = timers.createTimer(100, count(), -2);
  EXPECT_FALSE(refused.valid());
  EXPECT_EQ(timers.size(), 0u);
  auto a = timers.createTimer(100, count());
  auto b = timers.createTimer(100, count());
  EXPECT_TRUE(timers.destroyTimer(a));
  EXPECT_TRUE(timers.tracks(b));
  at(500);
  EXPECT_EQ(fired, 1);
}

TEST_F(TrackedTimers, PausingAFinishedOneShotInItsDropWindowIsHarmless) {
  auto t = timers.createTimer(100, count());
  at(130);
  ASSERT_TRUE(timers.tracks(t));
  timers.pauseAllTimers();
  timers.resumeAllTimers();
  at(400);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(timers.tracks(t));
}

TEST_F(TrackedTimers, AOneShotWhoseActionFailsStillLeavesTheList) {
  engine.errors().setHandler([](const std::string&, const std::string&) { return true; });
  // The drop must not depend on the action returning normally.
  auto t = timers.createTimer(100, [] { throw std::runtime_error("broken action"); });
  at(300);
  EXPECT_FALSE(timers.tracks(t));
}
