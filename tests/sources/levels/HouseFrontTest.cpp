// The rules of the professor's house front on their own: where the chained bird rests, the hop
// onto the porch, the lit window's light and silhouette, and the door-talk sequencer.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/EngineFixture.h"
#include "files/Random.h"
#include "sources/dialogs/dialog_s3.h"
#include "sources/scenes/SceneClock.h"
#include "sources/scenes/house/HouseRules.h"
#include "sources/scenes/house/LitWindow.h"

using namespace tiptoe;
using house::Spot;

namespace {

// Checks the house front's rules, the plain functions with tables of cases and the timed objects
// in simulated time. The bird's resting point and the porch hop depend only on their arguments, so
// they need no fixture. The window and the door sequencer run on a SceneClock, which their
// fixtures create first and release last. A window test calls update() with the hero's x, while a
// sequencer test calls knock(), action() and dialogEnded() and compares the recorded callbacks.
constexpr Spot kCentre{240, 160}, kDock{300, -40};

float dist(Spot a, Spot b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// The band runs from 160 to 550, both ends excluded. Outside it the bird rests at the centre
// before the talk is triggered and beside the branch, at 140, 103, afterwards; once the talk has
// ended, the branch wins inside the band too.
TEST(BirdRestPoint, StrainsTowardsTheHeroInTheBandUntilTheTalkEnds) {
  struct Case {
    const char* what;
    Spot hero;
    bool triggered, ended;
    bool straining;
    Spot expected;  // checked when not straining
  };
  const Case cases[] = {
      {"left of the band, before the talk", {150, 285}, false, false, false, kCentre},
      {"on the band's edge (exclusive)", {160, 285}, false, false, false, kCentre},
      {"in the band", {200, 285}, false, false, true, {}},
      {"in the band, talk triggered but not over", {300, 285}, true, false, true, {}},
      {"right edge (exclusive)", {550, 285}, true, false, false, {kCentre.x - 100, kCentre.y - 57}},
      {"in the band after the talk: beside the branch", {300, 285}, true, true, false, {kCentre.x - 100, kCentre.y - 57}},
      {"back left after the talk was triggered", {100, 285}, true, false, false, {kCentre.x - 100, kCentre.y - 57}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = house::birdRestPoint(kDock, c.hero, c.triggered, c.ended, kCentre);
    EXPECT_EQ(r.straining, c.straining);
    if (!c.straining) {
      EXPECT_FLOAT_EQ(r.point.x, c.expected.x);
      EXPECT_FLOAT_EQ(r.point.y, c.expected.y);
      continue;
    }
    // On the line from the dock to the hero, 40 short of him and no more than 220 from the dock.
    const float d = dist(kDock, c.hero);
    // Both distances here reach the cap: a hero at 300, 285 is 325 from the dock, and 325 less 40
    // is 285, so the bird stops at 220.
    EXPECT_NEAR(dist(kDock, r.point), std::min(220.0f, d - 40), 0.01f);
    // The two parts add up to the whole distance only if the point lies on the straight line
    // between dock and hero.
    EXPECT_NEAR(dist(kDock, r.point) + dist(r.point, c.hero), d, 0.01f);
  }
}

TEST(BirdRestPoint, AHeroCloseToTheDockKeepsTheBirdFiniteAndNear) {
  // Nearer than 40: the bird is pushed past the dock, away from the hero, by what is missing.
  const auto near = house::birdRestPoint(kDock, {kDock.x, kDock.y + 30}, false, false, kCentre);
  EXPECT_TRUE(near.straining);
  // The hero is 30 away, and 30 less 40 is -10, so the bird ends 10 units on the dock's other
  // side, at y -50.
  EXPECT_NEAR(near.point.y, kDock.y - 10, 0.01f);
  // The hero exactly at the dock: no direction, so the bird stays at the dock.
  const auto at = house::birdRestPoint(kDock, kDock, false, false, kCentre);
  // Scaling a direction of zero length would divide by zero and give NaN, which this check would
  // catch.
  EXPECT_TRUE(std::isfinite(at.point.x) && std::isfinite(at.point.y));
  EXPECT_FLOAT_EQ(at.point.x, kDock.x);
}

// Each refused case changes a single input of the first one, so a failure points at the condition
// concerned. A height of 242 counts as on the porch already, 248.5 as still below it.
TEST(PorchHop, OnlyAWalkingHeroOnTheGroundInFrontOfTheDoorHops) {
  struct Case {
    const char* what;
    float x, y;
    bool onGround, busy, jumping, hops;
  };
  const Case cases[] = {
      {"on the ground in the band", 400, 285, true, false, false, true},
      {"band's left edge (exclusive)", 345, 285, true, false, false, false},
      {"band's right edge (exclusive)", 500, 285, true, false, false, false},
      {"left of the door", 300, 285, true, false, false, false},
      {"standing on the porch", 400, 242, true, false, false, false},
      {"just below the porch's height", 400, 248.5f, true, false, false, true},
      {"in the air", 400, 285, false, false, false, false},
      {"busy", 400, 285, true, true, false, false},
      {"already jumping", 400, 285, true, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(house::porchHop(c.x, c.y, c.onGround, c.busy, c.jumping), c.hops);
  }
}

namespace {

class LitWindowTest : public game_test::EngineFixture {
 protected:
  LitWindowTest() : EngineFixture("litwindow") {}
  void SetUp() override {
    EngineFixture::SetUp();
    clock = std::make_unique<SceneClock>("window");
    window = LitWindow::create(nullptr, *clock, kCentre.x, kCentre.y);
    // The window asks through this callback, so a test opens or closes the door just by setting
    // the flag.
    window->doorOpen = [this] { return doorOpen; };
  }
  void TearDown() override {
    // The window was built on the clock, so it goes first.
    window.reset();
    clock.reset();
    EngineFixture::TearDown();
  }
  // Runs `seconds` of frames with the hero at x, counting toggles and silhouettes.
  struct Watch {
    int lightings = 0, silhouettes = 0;
    double longestDarkMs = 0, shortestGapMs = 1e9;
  };
  // Updates the window before each frame, as a scene would, and compares its light after the
  // frame. Toggles are therefore timed to about one frame, which is why the limits in the tests
  // leave 20 ms of slack.
  Watch run(double seconds, float heroX) {
    Watch w;
    bool wasLit = window->lit();
    double lastToggle = -1, darkSince = 0, t = 0;
    for (int f = 0; f < seconds * 60; ++f, t += 1000.0 / 60) {
      window->update(heroX);
      ms(1000.0 / 60);
      if (window->lit() != wasLit) {
        // A gap needs an earlier toggle, so the first one is not measured, and gaps are left out
        // when the hero is near, since his coming puts the light out early.
        if (lastToggle >= 0 && heroX <= kCentre.x + LitWindow::kNearDx) w.shortestGapMs = std::min(w.shortestGapMs, t - lastToggle);
        lastToggle = t;
        if (window->lit()) {
          ++w.lightings;
          // The dark time counts from the start of the run if the window was dark then.
          w.longestDarkMs = std::max(w.longestDarkMs, t - darkSince);
        } else {
          darkSince = t;
        }
        wasLit = window->lit();
      }
      // Counts frames with the silhouette showing, not separate appearances, and checks the two
      // conditions in each of them.
      if (window->silhouetteShown()) {
        ++w.silhouettes;
        EXPECT_FALSE(doorOpen) << "a silhouette behind an open door";
        EXPECT_FALSE(window->heroNear()) << "a silhouette with the hero near";
      }
    }
    return w;
  }

  std::unique_ptr<SceneClock> clock;
  std::shared_ptr<LitWindow> window;
  bool doorOpen = false;
};

}  // namespace

TEST_F(LitWindowTest, LightsAtOnceThenTogglesEveryFourToSevenSeconds) {
  eng::random().seed(7);
  EXPECT_FALSE(window->lit());
  window->update(kCentre.x);  // hero far: the first frame lights it
  EXPECT_TRUE(window->lit());
  EXPECT_TRUE(window->waiting());
  // Past the end of the fade, so both panes have reached their final alpha.
  ms(LitWindow::kFadeMs + 20);
  EXPECT_FLOAT_EQ(window->litPane->alpha, 1);
  EXPECT_FLOAT_EQ(window->darkPane->alpha, 0);
  const auto w = run(120, kCentre.x);
  EXPECT_GE(w.shortestGapMs, LitWindow::kWaitFromMs - 20);
  EXPECT_LE(w.longestDarkMs, LitWindow::kWaitToMs + 20);
  // The fewest lightings possible: with waits of 7000 ms there are about 17 toggles in 120
  // seconds, and only every second one lights the window.
  EXPECT_GE(w.lightings, 120000 / LitWindow::kWaitToMs / 2);
  EXPECT_GT(w.silhouettes, 0) << "one lighting in three shows the professor";
}

TEST_F(LitWindowTest, NoSilhouetteWhileTheDoorIsOpenOrTheHeroIsNear) {
  eng::random().seed(11);
  doorOpen = true;
  EXPECT_EQ(run(120, kCentre.x).silhouettes, 0);
  doorOpen = false;
  // One unit beyond kNearDx to the right of the centre is the nearest place that surely counts as
  // near.
  const auto nearWatch = run(120, kCentre.x + LitWindow::kNearDx + 1);
  EXPECT_EQ(nearWatch.silhouettes, 0);
}

TEST_F(LitWindowTest, AHeroComingNearPutsTheLightOutOnTheNextFrameAndTheSilhouetteWithIt) {
  // Find a lighting with the professor in it.
  for (int seed = 1; seed < 200 && !window->silhouetteShown(); ++seed) {
    // Bring the window back to dark with no wait pending, so the update below lights it at once
    // and draws anew with the next seed.
    window->disable();
    if (window->lit()) window->lightOff();
    eng::random().seed(seed);
    window->update(kCentre.x);
  }
  ASSERT_TRUE(window->silhouetteShown());
  ASSERT_TRUE(window->lit());
  // No time passes between this update and the checks, so the light goes out in the call itself
  // and not when the wait ends.
  window->update(kCentre.x + LitWindow::kNearDx + 1);
  EXPECT_FALSE(window->lit());
  EXPECT_FALSE(window->silhouetteShown());
  EXPECT_TRUE(window->silhouette->isVisible) << "hidden only 100 ms later";
  ms(LitWindow::kSilhouetteOffMs + 20);
  EXPECT_FALSE(window->silhouette->isVisible);
  EXPECT_TRUE(window->waiting()) << "a new wait started";
}

TEST_F(LitWindowTest, DisableStopsTheWaitAndTheNextFarFrameStartsItAgain) {
  window->update(kCentre.x);
  ASSERT_TRUE(window->lit());
  window->disable();
  EXPECT_FALSE(window->waiting());
  // Longer than the longest wait, so a timer that survived disable() would have toggled the light
  // by now.
  ms(LitWindow::kWaitToMs + 100);
  EXPECT_TRUE(window->lit()) << "no toggle while disabled";
  window->update(kCentre.x);
  // With no wait pending, update() toggles whatever state it finds, so here the lit window goes
  // dark.
  EXPECT_FALSE(window->lit()) << "the far frame toggles at once";
  EXPECT_TRUE(window->waiting());
}

namespace {

// Records each callback as a short text in calls, so a whole exchange can be compared as one list,
// order included.
class DoorSequencerTest : public game_test::EngineFixture {
 protected:
  DoorSequencerTest() : EngineFixture("doorseq") {}
  void SetUp() override {
    EngineFixture::SetUp();
    clock = std::make_unique<SceneClock>("door");
    sequencer = std::make_unique<dialog_s3>(*clock);
    sequencer->init(callbacks());
  }
  void TearDown() override {
    sequencer.reset();
    clock.reset();
    EngineFixture::TearDown();
  }
  dialog_s3::Callbacks callbacks() {
    // The callbacks are matched by position, so their order has to follow the members of
    // Callbacks: open, close, inside, doctor, gnome.
    return {[this] { calls.push_back("open"); }, [this] { calls.push_back("close"); },
            [this] { calls.push_back("inside"); },
            [this](int n) { calls.push_back("doc " + std::to_string(n)); },
            [this](int n) { calls.push_back("gnome " + std::to_string(n)); }};
  }
  std::unique_ptr<SceneClock> clock;
  std::unique_ptr<dialog_s3> sequencer;
  std::vector<std::string> calls;
};

}  // namespace

// Two cases drop two callbacks at once, and the message names the one checked first: openDoor
// before closeDoor, showGnomeDialog before showDocDialog.
TEST_F(DoorSequencerTest, AMissingCallbackIsRefusedInTheOrderOfTheChecks) {
  struct Case {
    void (*drop)(dialog_s3::Callbacks&);
    const char* message;
  };
  const Case cases[] = {
      {[](dialog_s3::Callbacks& c) { c.openDoor = {}; c.closeDoor = {}; }, "invalid openDoor fuction"},
      {[](dialog_s3::Callbacks& c) { c.closeDoor = {}; }, "invalid closeDoor fuction"},
      {[](dialog_s3::Callbacks& c) { c.goInside = {}; }, "invalid goInside fuction"},
      {[](dialog_s3::Callbacks& c) { c.showGnomeDialog = {}; c.showDocDialog = {}; }, "invalid showGnomeDialog fuction"},
      {[](dialog_s3::Callbacks& c) { c.showDocDialog = {}; }, "invalid showDocDialog fuction"},
  };
  for (const auto& c : cases) {
    // A fresh full set for each case, so only that case's callbacks are missing.
    auto cb = callbacks();
    c.drop(cb);
    try {
      sequencer->init(cb);
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const std::logic_error& e) {
      // Compared character by character, so the texts here and in the sequencer have to change
      // together.
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST_F(DoorSequencerTest, KnockOpensTheDoorAndTheExchangeFollowsTheHerosAction) {
  sequencer->knock();
  ms(dialog_s3::kKnockMs - 50);
  EXPECT_TRUE(calls.empty());
  // Now 50 ms past the knock; that margin carries over, so waiting exactly kOpenMs next is enough
  // for the doctor's first line.
  ms(100);
  EXPECT_EQ(calls, (std::vector<std::string>{"open"}));
  ms(dialog_s3::kOpenMs);
  EXPECT_EQ(calls.back(), "doc 1");
  sequencer->action(false);
  // Each ended line brings the next step: after doc 1 comes gnome 1, then doc 2, then the door
  // closes.
  for (int i = 0; i < 3; ++i) sequencer->dialogEnded();
  EXPECT_EQ(calls, (std::vector<std::string>{"open", "doc 1", "gnome 1", "doc 2", "close"}));

  calls.clear();
  sequencer->knock();  // nobody acts: the door closes after the doctor's first line
  ms(dialog_s3::kKnockMs + dialog_s3::kOpenMs + 50);
  sequencer->dialogEnded();
  EXPECT_EQ(calls, (std::vector<std::string>{"open", "doc 1", "close"}));
  // Going inside needs no timer: the callback has run by the time action() returns.
  sequencer->action(true);
  EXPECT_EQ(calls.back(), "inside");
}

// The sequencer's plain timers ignore the pause but not their scene: once the scene's clock
// goes, a pending knock never opens a door that is gone.
TEST_F(DoorSequencerTest, PendingStepsGoWithTheirScenesClock) {
  clock->pause();
  sequencer->knock();
  ms(dialog_s3::kKnockMs + 50);
  EXPECT_EQ(calls, (std::vector<std::string>{"open"})) << "plain timers run through the pause";
  // The door has opened and the doctor's line is still pending; flushing the clock drops it, so
  // waiting past kOpenMs adds no call.
  clock->flush();
  ms(dialog_s3::kOpenMs + 100);
  EXPECT_EQ(calls, (std::vector<std::string>{"open"}));
}
