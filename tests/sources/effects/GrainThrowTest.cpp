// The grain throw: every grain flies its own arc and lands near the target, where it stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "anim/Tween.h"
#include "files/Random.h"
#include "fixtures/EngineFixture.h"
#include "render/Factories.h"
#include "sources/effects/GrainThrow/Effect.h"

using namespace tiptoe;

namespace {

// Throws grains from a start to a target and follows them frame by frame until they rest.
// GrainThrow::create puts the effect at the back of its parent, fills its grains list and starts
// their motion at once, so the tests need no further call but the passing of time. Landing points,
// heights, durations and turns are random within ranges, so they are checked against limits and
// not against exact values.
struct GrainThrowTest : game_test::EngineFixture {
  GrainThrowTest() : EngineFixture("grain") {}
};

TEST_F(GrainThrowTest, ItGoesBehindEverythingInItsParent) {
  auto layer = eng::newGroup(nullptr);
  auto front = eng::newRect(layer.get(), 0, 0, 10, 10);
  auto effect = GrainThrow::create(layer, 0, 0, 100, 0, 1, 3);
  EXPECT_EQ(effect->parent(), layer.get());
  EXPECT_EQ(layer->indexOf(effect.get()), 0);
  EXPECT_EQ(layer->indexOf(front.get()), 1);
}

TEST_F(GrainThrowTest, NoGrainsNoMotion) {
  auto layer = eng::newGroup(nullptr);
  // Compared with the count from before, so that motion already running would not be blamed on the
  // effect.
  const size_t before = eng::transition().active();
  auto effect = GrainThrow::create(layer, 0, 0, 100, 0, 1, 0);
  EXPECT_TRUE(effect->grains.empty());
  EXPECT_EQ(effect->numChildren(), 0);
  EXPECT_EQ(eng::transition().active(), before);
}

TEST_F(GrainThrowTest, EachGrainArcsOnItsOwnAndLandsNearTheTargetInTime) {
  constexpr float kX = 50, kY = 200, kTargetX = 300, kTargetY = 180;
  constexpr int kCount = 40;
  constexpr double kFrameMs = 1000.0 / 60;
  // A fixed seed makes the draws the same in each run, so the spread check at the end cannot pass
  // or fail by luck.
  eng::random().seed(11);
  auto layer = eng::newGroup(nullptr);
  auto effect = GrainThrow::create(layer, kX, kY, kTargetX, kTargetY, 0.3f, kCount);
  ASSERT_EQ(effect->grains.size(), static_cast<size_t>(kCount));
  struct Track {
    float top = 1e9f;
    double lastMoveMs = 0;
    float lastX = 0, lastY = 0;
  };
  std::vector<Track> tracks(kCount);
  for (int i = 0; i < kCount; ++i) {
    const auto& g = effect->grains[i];
    EXPECT_FLOAT_EQ(g->x, kX);
    EXPECT_FLOAT_EQ(g->y, kY);
    EXPECT_FLOAT_EQ(g->xScale, 0.3f);
    EXPECT_EQ(g->parent(), effect.get());
    tracks[i].lastX = g->x;
    tracks[i].lastY = g->y;
  }
  // Ninety frames outlast the longest flight, 860 ms, by more than half a second, so movement
  // after the landing would show in lastMoveMs.
  for (int f = 1; f <= 90; ++f) {  // 1.5 s
    engine->step();
    for (int i = 0; i < kCount; ++i) {
      const auto& g = effect->grains[i];
      Track& t = tracks[i];
      // Up is toward smaller y, so the highest point of the arc is the minimum.
      t.top = std::min(t.top, g->y);
      // Keeps the time of the latest frame with a change: a grain last seen moving in frame 45
      // gets 750 ms.
      if (g->x != t.lastX || g->y != t.lastY) t.lastMoveMs = f * kFrameMs;
      t.lastX = g->x;
      t.lastY = g->y;
    }
  }
  float leftmost = kTargetX, rightmost = kTargetX;
  for (int i = 0; i < kCount; ++i) {
    SCOPED_TRACE(i);
    const auto& g = effect->grains[i];
    const Track& t = tracks[i];
    EXPECT_GE(g->x, kTargetX - 45);
    EXPECT_LE(g->x, kTargetX + 45);
    EXPECT_GE(g->y, kTargetY - 15);
    EXPECT_LE(g->y, kTargetY + 20);
    // From a start at 200, the top must lie between 105 and 135. The wider slack at the lower end
    // allows for a peak that falls between two frames.
    EXPECT_GE(t.top, kY - 95 - 0.01f) << "the arc is 80 +- 15 high";
    EXPECT_LE(t.top, kY - 65 + 0.5f);
    EXPECT_GE(t.lastMoveMs, 740 - kFrameMs) << "it lands after 740 to 860 ms";
    EXPECT_LE(t.lastMoveMs, 860 + kFrameMs);
    EXPECT_GE(g->rotation, 600 - 0.01f) << "two turns of 300 to 500 degrees";
    EXPECT_LE(g->rotation, 1000 + 0.01f);
    leftmost = std::min(leftmost, g->x);
    rightmost = std::max(rightmost, g->x);
  }
  EXPECT_GT(rightmost - leftmost, 30) << "each grain draws its own landing point";
  EXPECT_EQ(eng::transition().active(), 0u) << "the grains stay where they land";
}

}  // namespace
