// The trail of fading stamps and the rotation wobble.
#include <gtest/gtest.h>

#include <cmath>

#include "render/Factories.h"
#include "sources/effects/tail/Tail.h"
#include "sources/effects/twist/Twist.h"
#include "tests/fixtures/EngineFixture.h"

using namespace tiptoe;

namespace {

// Exercises two small effects. The trail is driven by hand: setPosition lays stamps along the way
// from the last point, and each update ages them, so no clock is needed. The twist is a timed
// rotation and is read at chosen moments with ms.
struct Effects : game_test::EngineFixture {
  Effects() : EngineFixture("effects") {}
};

TEST_F(Effects, ATrailLaysAStampEvery20UnitsOfThePath95UnitsLeftOfIt) {
  struct Case {
    float toX, toY;
    int stamps;
    float lastX, lastY;
  } cases[] = {
      {19, 0, 0, 0, 0},    // not far enough: the old last point stays
      {45, 0, 2, 45, 0},   // two stamps 22.5 apart
      {0, 60, 3, 0, 60},   // straight down
      {12, 16, 1, 12, 16}, // exactly 20
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toX + c.toY);
    auto trail = Tail::create(0, 0);
    trail->setPosition(c.toX, c.toY);
    // The count is the path length divided by 20, rounded down: 45 gives 2, 60 gives 3, and 12 by
    // 16 is exactly 20 long and gives 1.
    ASSERT_EQ(trail->numChildren(), c.stamps);
    EXPECT_FLOAT_EQ(trail->lastX, c.lastX);
    EXPECT_FLOAT_EQ(trail->lastY, c.lastY);
    for (int i = 0; i < c.stamps; ++i) {
      // The stamps divide the path evenly and the last sits at its end. For 45 units, f is 0.5 and
      // 1, so x is 22.5 - 95 = -72.5 and then -50.
      const float f = static_cast<float>(i + 1) / static_cast<float>(c.stamps);
      EXPECT_FLOAT_EQ(trail->child(i)->x, c.toX * f - 95);
      EXPECT_FLOAT_EQ(trail->child(i)->y, c.toY * f);
      EXPECT_FLOAT_EQ(trail->child(i)->alpha, 0.5f);
    }
  }
}

TEST_F(Effects, StampsFadeAndFlattenAndGoOnTheir196thUpdate) {
  auto trail = Tail::create(0, 0);
  // Exactly 20 units lay one stamp, so the child read next exists.
  trail->setPosition(20, 0);
  auto stamp = trail->child(0);
  for (int i = 0; i < 195; ++i) trail->update();
  EXPECT_FALSE(stamp->removed());
  EXPECT_NEAR(stamp->yScale, std::pow(0.985, 195), 1e-3);
  trail->update();
  EXPECT_TRUE(stamp->removed());
  trail->setPosition(60, 0);
  trail->clear();
  EXPECT_EQ(trail->numChildren(), 0);
  EXPECT_FLOAT_EQ(trail->lastX, 60) << "clear keeps the last point";
}

TEST_F(Effects, ATwistSwingsBothWaysAndEndsUpright) {
  auto box = eng::newRect(nullptr, 0, 0, 10, 10);
  box->rotation = 30;
  Twist::performOn(box);
  ms(100);
  EXPECT_NEAR(box->rotation, 10, 0.5f);
  ms(200);
  EXPECT_NEAR(box->rotation, -10, 0.5f);
  ms(150);
  EXPECT_FLOAT_EQ(box->rotation, 0) << "whatever it was before";
  Twist::performOn(box);
  ms(200);
  // The second twist starts 200 ms into the first; the wait of 500 ms outlasts its 450 ms, and the
  // box must still end at 0.
  Twist::performOn(box);  // overlapping
  ms(500);
  EXPECT_FLOAT_EQ(box->rotation, 0);
}

}  // namespace
