// The patrolling spiders on the test scene: the walker turns at each bound standing still and
// comes back mirrored, the hanging one reverses in the frame it passes a bound; both stop while
// paused, and their sensor bodies push nothing.
#include "sources/characters/Base/SkeletonStep.h"
#include "physics/Physics.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "sources/characters/HorizontalSpider/HorizontalSpider.h"
#include "sources/characters/VerticalSpider/VerticalSpider.h"
#include "tests/sources/devices/DeviceFixture.h"

using namespace tiptoe;

namespace {

// Steps patrolling spiders frame by frame and reads their position, direction and animation. The
// helpers create a spider between a low and a high bound, at half scale, and add it to the level.
// The walker moves along x and needs time to turn, which untilTurned() waits out, while the hanger
// moves along y and reverses at once. Overshoot is measured against one frame's step, the speed
// divided by 60.
struct SpidersTest : device_test::DeviceFixture {
  std::shared_ptr<HorizontalSpider> walker(float x, float lo, float hi) {
    auto s = HorizontalSpider::create(world, x, 200, 0.5f, lo, hi);
    level->addObject(s);
    return s;
  }
  std::shared_ptr<VerticalSpider> hanger(float y, float lo, float hi) {
    auto s = VerticalSpider::create(world, 300, y, 0.5f, lo, hi);
    level->addObject(s);
    return s;
  }
  // Frames until the walker's turn has played out, at most `limit`.
  int untilTurned(HorizontalSpider& s, int limit = 300) {
    // Gives 0 when no turn is running, and the limit when the turn has not ended by then, so a
    // stuck turn cannot hang the test.
    int n = 0;
    while (s.turning() && n < limit) frames(1), ++n;
    return n;
  }
};

TEST_F(SpidersTest, TheWalkerWalksAtItsSpeedWhateverItsScale) {
  auto s = walker(100, 0, 400);
  frames(1);
  const float x0 = s->x;
  frames(60);
  // 60 frames are one second, so the distance covered equals the speed although the spider is
  // drawn at half scale.
  EXPECT_NEAR(s->x - x0, HorizontalSpider::kSpeed, 2.0f);
  EXPECT_EQ(s->dir, 1);
  EXPECT_FALSE(s->turning());
}

TEST_F(SpidersTest, TheWalkerTurnsOnceAtABoundStandingStillThenWalksBackMirrored) {
  auto s = walker(390, 0, 400);
  float furthest = 0;
  while (!s->turning()) {
    frames(1);
    furthest = std::max(furthest, s->x);
    // Ends the loop if the walker runs past its bound without turning.
    ASSERT_LT(furthest, 420.0f);
  }
  EXPECT_LE(furthest, 400.0f + HorizontalSpider::kSpeed / 60 + 0.01f) << "one frame's step past the bound at most";
  const float stoppedAt = s->x;
  EXPECT_EQ(s->skeletonData.state->current(0)->name(), HorizontalSpider::kTurn);
  frames(5);
  EXPECT_FLOAT_EQ(s->x, stoppedAt) << "still while turning";
  EXPECT_GT(untilTurned(*s), 0);
  EXPECT_EQ(s->dir, -1);
  // The mirroring sits on the skeleton's group, which is why the spider's own scale is not what is
  // read here.
  EXPECT_FLOAT_EQ(s->skeletonData.skeleton->group->xScale, -1);
  EXPECT_EQ(s->skeletonData.state->current(0)->name(), HorizontalSpider::kWalk);
  frames(30);
  EXPECT_LT(s->x, stoppedAt - 40) << "walks back";
}

TEST_F(SpidersTest, AWalkerMadeBeyondItsBoundStartsByTurning) {
  struct Case {
    float x;
    int dirBefore;
  };
  for (Case c : {Case{500, 1}, Case{-50, -1}}) {
    SCOPED_TRACE(c.x);
    auto s = walker(c.x, 0, 400);
    // A new walker heads right, towards dir 1; the case below the lower bound needs it heading
    // left, out of its range.
    if (c.dirBefore == -1) s->changeDirection();
    frames(1);
    EXPECT_TRUE(s->turning());
    EXPECT_FLOAT_EQ(s->x, c.x) << "no step";
    untilTurned(*s);
    EXPECT_EQ(s->dir, -c.dirBefore);
    s->removeSelf();
  }
}

TEST_F(SpidersTest, TheHangerReversesInTheFramePastItsBound) {
  auto s = hanger(95, 0, 100);
  frames(1);
  // The count bounds the wait at 120 frames, so a hanger that never reverses fails the next
  // assertion instead of looping for ever.
  int n = 0;
  while (s->dir == 1 && n++ < 120) frames(1);
  ASSERT_EQ(s->dir, -1);
  EXPECT_GT(s->y, 100.0f);
  EXPECT_LE(s->y, 100.0f + VerticalSpider::kSpeed / 60 + 0.01f);
  const float y = s->y;
  frames(1);
  EXPECT_LT(s->y, y) << "already going up";
  n = 0;
  while (s->dir == -1 && n++ < 200) frames(1);
  EXPECT_EQ(s->dir, 1);
  // The lower bound is passed in the same way before the hanger turns down again.
  EXPECT_LT(s->y, 0.0f);
}

TEST_F(SpidersTest, PausedSpidersStandStillAndMakeUpNoTime) {
  auto w = walker(100, 0, 400);
  auto h = hanger(50, 0, 400);
  frames(2);
  const float wx = w->x, hy = h->y;
  eng::runtime().dispatch("pause");
  frames(60);
  EXPECT_FLOAT_EQ(w->x, wx);
  EXPECT_FLOAT_EQ(h->y, hy);
  eng::runtime().dispatch("resume");
  frames(1);
  // One frame after the resume allows two steps at most; a spider making up for the pause would
  // jump by about 60.
  EXPECT_LT(w->x - wx, 2 * HorizontalSpider::kSpeed / 60 + 0.01f);
  EXPECT_LT(h->y - hy, 2 * VerticalSpider::kSpeed / 60 + 0.01f);
}

TEST_F(SpidersTest, TheSensorBodyTakesAnObjectIdAndPushesNothing) {
  eng::physics().setGravity(0, 30);
  eng::physics().start();
  auto s = walker(200, 0, 400);
  frames(1);
  ASSERT_TRUE(s->body.valid());
  EXPECT_EQ(s->body.type(), eng::BodyType::Static);
  EXPECT_TRUE(s->pObjectID.has_value());
  auto h = hanger(50, 0, 400);
  EXPECT_NE(h->pObjectID, s->pObjectID);
  // A box dropped through the walker falls on as if nothing were there.
  auto box = eng::newRect(world.get(), 200, 150, 10, 10);
  auto b = eng::physics().addBody(*box, eng::BodyType::Dynamic, {eng::FixtureDef::objectBox()});
  frames(30);
  // The box starts at 150 and the walker stands at 200, so beyond 215 it has passed the walker's
  // height; the speed check shows it was not slowed on the way.
  EXPECT_GT(box->y, 215.0f);
  EXPECT_GT(b.linearVelocity().y, 100.0f);
}

TEST_F(SpidersTest, ARemovedSpiderIsLeftAlone) {
  auto s = walker(100, 0, 400);
  frames(2);
  s->removeSelf();
  // The test's shared pointer keeps the removed spider alive, so its position can still be
  // compared.
  const float x = s->x;
  frames(30);
  EXPECT_FLOAT_EQ(s->x, x);
  EXPECT_FALSE(s->body.valid());
}

}  // namespace
