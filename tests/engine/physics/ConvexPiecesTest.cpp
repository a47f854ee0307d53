/*
 * Feeds outlines, from a square to a forty-point circle, to convexPieces and judges the pieces by
 * their properties, not by an exact split. Each piece must have 3 to 8 corners and pass isConvex,
 * and the signed areas must add up to the outline's. Outlines that enclose nothing must yield an
 * empty list.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics/Fixture.h"

using namespace eng;

namespace {
// Shoelace sum, signed by winding: the 10 by 10 square gives 100 in the first case's order and
// -100 in the reverse.
float area(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 &u = p[i], &v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a / 2;
}
// Also fixes the winding: a negative turn beyond the tolerance fails, so a convex piece wound the
// other way is rejected too.
bool isConvex(const std::vector<Vec2>& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 &a = p[i], &b = p[(i + 1) % p.size()], &c = p[(i + 2) % p.size()];
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < -1e-4f) return false;
  }
  return true;
}
}  // namespace

TEST(ConvexPieces, SplitsOutlinesIntoSmallConvexPiecesCoveringTheArea) {
  std::vector<Vec2> star;
  for (int i = 0; i < 10; ++i) {
    float r = i % 2 ? 10.f : 25.f, a = i * kPi / 5;
    star.push_back({r * std::cos(a), r * std::sin(a)});
  }
  std::vector<Vec2> circle;
  for (int i = 0; i < 40; ++i) circle.push_back({20 * std::cos(i * kPi / 20), 20 * std::sin(i * kPi / 20)});
  struct Case {
    const char* what;
    std::vector<Vec2> outline;
    size_t maxPieces;
  } cases[] = {
      {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1},
      {"square, other winding", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 1},
      {"L", {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 30}, {0, 30}}, 2},
      {"U with repeated and collinear points", {{0, 0}, {5, 0}, {5, 0}, {10, 0}, {10, 20}, {7, 20}, {7, 5}, {3, 5}, {3, 20}, {0, 20}}, 3},
      {"star", star, 6},
      {"forty-point circle", circle, 8},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto pieces = convexPieces(c.outline);
    ASSERT_FALSE(pieces.empty());
    EXPECT_LE(pieces.size(), c.maxPieces);
    float sum = 0;
    for (auto& p : pieces) {
      EXPECT_GE(p.size(), 3u);
      EXPECT_LE(p.size(), 8u);
      EXPECT_TRUE(isConvex(p));
      sum += area(p);
    }
    // Only the outline's area is made absolute, so pieces must come out positively wound whichever
    // way the outline ran.
    EXPECT_NEAR(sum, std::fabs(area(c.outline)), 0.01f * std::fabs(area(c.outline)));
  }
}

TEST(ConvexPieces, OutlinesWithoutAreaGiveNothing) {
  EXPECT_TRUE(convexPieces({}).empty());
  EXPECT_TRUE(convexPieces({{0, 0}, {10, 0}}).empty());
  EXPECT_TRUE(convexPieces({{0, 0}, {10, 0}, {20, 0}, {5, 0}}).empty());
  EXPECT_TRUE(convexPieces({{1, 1}, {1, 1}, {1, 1}}).empty());
}
