/*
 * Checks the easing functions, each called with time, duration, start value and change, at their
 * ends, at the middle and across the range, with tolerances that allow only for rounding.
 */
#include <gtest/gtest.h>

#include "anim/Easing.h"

using namespace eng;

TEST(Easing, StandardCurvesStartAtTheStartAndEndAtStartPlusChange) {
  struct Case {
    const char* name;
    double (*fn)(double, double, double, double);
  };
  const Case cases[] = {
      {"linear", easing::linear},       {"inQuad", easing::inQuad},
      {"outQuad", easing::outQuad},     {"inOutQuad", easing::inOutQuad},
      {"inCubic", easing::inCubic},     {"outCubic", easing::outCubic},
      {"inOutCubic", easing::inOutCubic}, {"inSine", easing::inSine},
      {"outSine", easing::outSine},     {"inOutSine", easing::inOutSine},
      {"inBounce", easing::inBounce},   {"outBounce", easing::outBounce},
      {"outInBounce", easing::outInBounce}, {"inExpo", easing::inExpo},
      {"outExpo", easing::outExpo},
  };
  for (const auto& c : cases) {
    // The change is negative, so 10 has to fall to -20; a curve that took -30 for the target would
    // end there instead.
    EXPECT_NEAR(c.fn(0, 400, 10, -30), 10, 1e-9) << c.name;
    EXPECT_NEAR(c.fn(400, 400, 10, -30), -20, 1e-9) << c.name;
  }
}

TEST(Easing, SymmetricCurvesPassTheMiddleHalfway) {
  // In-out curves and the out-in bounce meet the midpoint of the change at half time.
  for (auto fn : {easing::linear, easing::inOutQuad, easing::inOutCubic, easing::inOutSine,
                  easing::outInBounce}) {
    EXPECT_NEAR(fn(200, 400, 0, 100), 50, 1e-9);
  }
  // Ease-in lags, ease-out leads.
  EXPECT_LT(easing::inQuad(100, 400, 0, 100), easing::linear(100, 400, 0, 100));
  // A quarter of the way through the time the line is at 25, the quadratic ease-in at 6.25 and the
  // quadratic ease-out at 43.75.
  EXPECT_GT(easing::outQuad(100, 400, 0, 100), easing::linear(100, 400, 0, 100));
}

TEST(Easing, BounceStaysWithinTheRange) {
  for (int i = 0; i <= 100; ++i) {
    double v = easing::outBounce(i, 100, 0, 1);
    EXPECT_GE(v, -1e-9);
    EXPECT_LE(v, 1 + 1e-9);
  }
}
