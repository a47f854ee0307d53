// The touch controls no scene uses: the gesture angle table, the sticks, the two sides and the
// press-and-hold buttons, driven by synthetic app-wide touches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/Input.h"
#include "sources/controls/button.h"
#include "sources/controls/joy.h"
#include "sources/controls/joy2.h"
#include "sources/controls/miniGestures.h"
#include "sources/controls/twoSideControl.h"
#include "tests/fixtures/EngineFixture.h"

namespace {

using namespace tiptoe;
using Names = std::vector<std::string>;

// Angles are in degrees and grow clockwise on the screen, because y points down: 90 is a swipe
// down. The right-hand sector wraps round zero, which is why 340, 359.9 and 20 agree. On a
// diagonal the vertical name comes first, and the vector comparison depends on that order.
TEST(GestureTable, AnglesToGestures) {
  struct Case {
    double angle;
    Names expected;
  } cases[] = {
      {0, {"swipe_right"}},
      {20, {"swipe_right"}},
      {45, {"swipe_down", "swipe_right"}},  // both ends count
      {90, {"swipe_down"}},
      {135, {"swipe_down", "swipe_left"}},
      {180, {"swipe_left"}},
      {225, {"swipe_up", "swipe_left"}},
      {270, {"swipe_up"}},
      {315, {"swipe_up", "swipe_right"}},
      {340, {"swipe_right"}},
      {359.9, {"swipe_right"}},
  };
  for (const auto& c : cases) EXPECT_EQ(MiniGestures::gesturesAt(c.angle), c.expected) << c.angle;
}

// The centre and width are read after the base fixture has set itself up. Tests place their
// touches relative to them, so they don't depend on one screen size.
struct Variants : game_test::EngineFixture {
  Variants() : EngineFixture("variants") {}
  float cx = 0, cy = 0, W = 0;
  void SetUp() override {
    EngineFixture::SetUp();
    cx = eng::display().centerX();
    cy = eng::display().centerY();
    W = eng::display().actualContentWidth;
  }
};

TEST_F(Variants, MiniGesturesSwipeOnceTapAndReanchor) {
  MiniGestures g;
  Names got;
  int taps = 0;
  // The callback gets one gesture per call, so a diagonal swipe adds two names here.
  g.gestCallback = [&](const GestureRecord& r) { got.push_back(r.gesture); };
  g.tapCallback = [&](const TapRecord& r) {
    ++taps;
    EXPECT_EQ(r.name, "tap");
  };
  g.enable();
  const float x = cx + 80;
  touch("began", x, cy);
  ms(20);
  touch("moved", x + 12, cy + 12);  // exactly 45 degrees
  EXPECT_EQ(got, (Names{"swipe_down", "swipe_right"}));
  // From the start this is 40 units to the right, enough for another swipe, but the touch has
  // already given its result and the count stays at two.
  touch("moved", x + 40, cy);  // one recognition per touch
  touch("ended", x + 40, cy);
  EXPECT_EQ(got.size(), 2u);

  touch("began", x, cy, 1);
  ms(50);
  touch("ended", x + 2, cy, 1);
  // Exactly one tap also shows that the swipe before it was not counted as a tap when it ended.
  EXPECT_EQ(taps, 1);

  // A slow drag: re-anchored after 100 ms, then 10 units within 100 ms of the anchor.
  got.clear();
  touch("began", x, cy, 2);
  ms(120);
  touch("moved", x - 4, cy, 2);  // re-anchors here
  EXPECT_TRUE(got.empty());
  ms(50);
  // The anchor now lies at x - 4, so this is 12 units to the left after 50 ms. Measured from the
  // start of the touch it would be 170 ms, too slow for a swipe.
  touch("moved", x - 16, cy, 2);
  EXPECT_EQ(got, Names{"swipe_left"});
  // A touch re-anchored once is no tap.
  touch("began", x, cy, 3);
  ms(110);
  touch("moved", x + 1, cy, 3);
  ms(20);
  // The finger lifts only 1 unit from where it began, but the touch lasted 130 ms and was
  // re-anchored, so the tap count must not grow.
  touch("ended", x + 1, cy, 3);
  EXPECT_EQ(taps, 1);
  // The left half is not its area.
  got.clear();
  touch("began", cx - 80, cy, 4);
  ms(20);
  // Forty units in 20 ms would be a swipe had the touch begun in the right half.
  touch("moved", cx - 40, cy, 4);
  EXPECT_TRUE(got.empty());
}

TEST_F(Variants, JoystickLeftHalfOneFinger) {
  Joystick joy;
  std::vector<std::pair<float, float>> moves;
  int began = 0, ended = 0;
  joy.beganCallback = [&] { ++began; };
  joy.endedCallback = [&] { ++ended; };
  joy.movedCallback = [&](float x, float y) { moves.push_back({x, y}); };
  joy.enable();
  touch("began", cx + 50, cy, 0);  // right half: ignored
  EXPECT_EQ(began, 0);
  touch("ended", cx + 50, cy, 0);
  touch("began", cx - 100, cy, 1);
  EXPECT_EQ(began, 1);
  EXPECT_FLOAT_EQ(joy.base()->alpha, 0.1f);
  touch("began", cx - 150, cy, 2);  // a second finger: ignored
  EXPECT_EQ(began, 1);
  // The stick reaches 40 units, so 20 units to the right give 20 / 40 = 0.5.
  touch("moved", cx - 100 + 20, cy, 1);
  // The offset (80, 60) is 100 long, beyond the reach of 40. It is shortened to the unit vector
  // (0.8, 0.6), keeping its direction, and the thumb stops 0.8 * 40 = 32 units from the base.
  touch("moved", cx - 100 + 80, cy + 60, 1);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_FLOAT_EQ(moves[0].first, 0.5f);
  EXPECT_FLOAT_EQ(moves[1].first, 0.8f);
  EXPECT_FLOAT_EQ(moves[1].second, 0.6f);
  EXPECT_FLOAT_EQ(joy.thumb()->x, cx - 100 + 0.8f * 40);
  EXPECT_FLOAT_EQ(joy.thumb()->y, cy);  // horizontally only
  touch("ended", cx, cy, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_FLOAT_EQ(joy.base()->alpha, 0);
}

TEST_F(Variants, SwipeStickTapAndArrows) {
  SwipeStick stick;
  int taps = 0, ended = 0;
  stick.tapCallback = [&](const TapRecord&) { ++taps; };
  stick.endedCallback = [&] { ++ended; };
  stick.enable();
  const float x = cx - 100;
  EXPECT_TRUE(touch("began", x, cy));
  EXPECT_TRUE(stick.leftArrow()->isVisible);
  touch("moved", x - 20, cy);
  EXPECT_TRUE(stick.leftOn());
  EXPECT_FLOAT_EQ(stick.leftArrow()->fill.b, 0);  // yellow
  // The same point is reported four more times. These moves have no direction of their own, and
  // they must not switch the arrow off.
  touch("moved", x - 20, cy);  // standing still keeps the last direction
  touch("moved", x - 20, cy);
  touch("moved", x - 20, cy);
  touch("moved", x - 20, cy);
  EXPECT_TRUE(stick.leftOn());
  touch("ended", x - 20, cy);
  EXPECT_EQ(taps, 0);
  EXPECT_FALSE(stick.leftArrow()->isVisible);
  touch("began", x, cy, 1);
  ms(50);
  touch("ended", x + 2, cy, 1);
  EXPECT_EQ(taps, 1);
  // The end callback runs for the drag and for the tap alike, while the tap callback ran for the
  // second touch only.
  EXPECT_EQ(ended, 2);
}

TEST_F(Variants, TwoSidesOutsideTheMiddleBand) {
  TwoSideControl two;
  Names calls;
  two.onLeftClick = [&] { calls.push_back("L"); };
  two.onRightClick = [&] { calls.push_back("R"); };
  two.onLeftRelease = [&] { calls.push_back("l"); };
  two.onRightRelease = [&] { calls.push_back("r"); };
  two.enable();
  // The dead band reaches W / 10 to either side of the centre, so W / 20 falls inside it.
  touch("began", cx + W / 20, cy, 0);  // in the middle fifth
  touch("ended", cx + W / 20, cy, 0);
  EXPECT_TRUE(calls.empty());
  touch("began", cx + W / 4, cy, 1);
  touch("began", cx + W / 3, cy, 2);  // the right side is taken
  touch("began", cx - W / 4, cy, 3);
  // This finger never held the right side, so its lift sends no release; the "r" comes from finger
  // 1 on the next line.
  touch("ended", cx + W / 3, cy, 2);
  touch("ended", cx + W / 4, cy, 1);
  EXPECT_EQ(calls, (Names{"R", "L", "r"}));
  two.disable();  // forgets the left finger without its release
  touch("ended", cx - W / 4, cy, 3);
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(Variants, HoldButtonReleasesWhenTheFingerSlidesOff) {
  HoldButtons set;
  auto b = set.create(100, 100, 60, 40);
  EXPECT_FALSE(b->isVisible);  // made while disabled
  // Enabling the set also shows the buttons created before it was enabled.
  set.enable();
  EXPECT_TRUE(b->isVisible);
  int clicks = 0, releases = 0;
  b->onClick = [&] { ++clicks; };
  b->onRelease = [&] { ++releases; };
  EXPECT_TRUE(touch("began", 100, 100));
  EXPECT_TRUE(b->isPressed);
  EXPECT_EQ(clicks, 1);
  touch("moved", 105, 100);  // still on it
  EXPECT_EQ(releases, 0);
  touch("moved", 300, 250);  // off it onto empty screen
  EXPECT_EQ(releases, 1);
  EXPECT_FALSE(b->isPressed);
  // Sliding off has already released the button, so the lift must not release it a second time.
  touch("ended", 300, 250);
  EXPECT_EQ(releases, 1);
  touch("began", 100, 100, 1);
  // No move is reported in between, so the lift itself has to release the button although it
  // happens away from it.
  touch("ended", 400, 300, 1);  // lifted elsewhere
  EXPECT_EQ(releases, 2);
  set.disable();
  EXPECT_FALSE(b->isVisible);
}

}  // namespace
