// The red bird's two built skeletons through the shared loader, at the scales the caged bird reads
// them: both carry the animations it plays, have their feet at their root, are the same size and fit the
// cage (the perch lies 30 units below the cage's centre, its roof about 62 units above the perch),
// and their animations move the wings.
#include <gtest/gtest.h>

#include <cmath>

#include "fixtures/EngineFixture.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonData.h"
#include "skeletal/SkeletonObject.h"
#include "sources/base/SkeltaAnimation.h"

using namespace tiptoe;

struct RedBirdSkeleton : game_test::EngineFixture {
  RedBirdSkeleton() : EngineFixture("redbird-art") {}

  static void pose(const SkeltaLoad& l, float dt) {
    l.state->update(dt);
    l.state->apply(*l.skeleton);
    l.skeleton->updateWorldTransform();
  }
};

struct View {
  const char* atlas;
  const char* skeleton;
  float scale;
  const char* looping;
  float feetTolerance;  // the flying bird tucks its legs, a little below its root
};

constexpr View kPerched{"ptak-w-klatce-front-idle.atlas", "ptak-w-klatce-front-idle.json", 0.04f, "idle", 1.0f};
constexpr View kFlying{"ptak-w-klatce-frrr.atlas", "ptak-w-klatce-frrr.json", 0.06f, "frrrr", 4.0f};

TEST_F(RedBirdSkeleton, BothViewsStandOnTheirRootAtOneSizeThatFitsTheCage) {
  float heights[2] = {};
  int i = 0;
  for (const View& v : {kPerched, kFlying}) {
    SCOPED_TRACE(v.skeleton);
    SkeltaLoad l = skeltaAnimation().load(v.atlas, v.skeleton, 0, 45, v.scale, v.looping, "images/redBird/");
    ASSERT_TRUE(l.skeleton && l.state);
    pose(l, 0);
    auto b = l.skeleton->group->drawing()->bounds;
    EXPECT_NEAR(b.yMax, 0, v.feetTolerance) << "feet on the root";
    heights[i++] = b.yMax - b.yMin;
    EXPECT_GT(b.yMax - b.yMin, 30) << "a little over half the hero's 70 units";
    EXPECT_LT(b.yMax - b.yMin, 55) << "room above the perch in the cage";
    EXPECT_LT(b.xMax - b.xMin, 70) << "inside the cage's 50-unit body with the tail between the bars";
  }
  EXPECT_NEAR(heights[0], heights[1], 6) << "switching views keeps the bird's size";
}

TEST_F(RedBirdSkeleton, FlyingViewHasTheWallAnimationAndBeatsItsWings) {
  SkeltaLoad l = skeltaAnimation().load(kFlying.atlas, kFlying.skeleton, 0, 45, kFlying.scale, kFlying.looping,
                                        "images/redBird/");
  ASSERT_TRUE(l.skeleton && l.state);
  ASSERT_NE(l.skeleton->data().findAnimation("wall"), nullptr);
  auto* wing = l.skeleton->findBone("wing");
  ASSERT_NE(wing, nullptr);
  pose(l, 0);
  const float up = wing->worldRotation();
  pose(l, 0.1f);
  EXPECT_GT(std::abs(wing->worldRotation() - up), 60) << "a full beat in a tenth of a second";
  l.state->setAnimation(0, "wall", false);
  pose(l, 5.0f);
  EXPECT_TRUE(l.state->current(0)->isComplete()) << "the knock against the pane plays once";
}

TEST_F(RedBirdSkeleton, PerchedViewLooksRound) {
  SkeltaLoad l = skeltaAnimation().load(kPerched.atlas, kPerched.skeleton, 0, 45, kPerched.scale, kPerched.looping,
                                        "images/redBird/");
  ASSERT_TRUE(l.skeleton && l.state);
  auto* head = l.skeleton->findBone("head");
  ASSERT_NE(head, nullptr);
  pose(l, 0);
  const float rest = head->worldRotation();
  pose(l, 1.0f);
  EXPECT_GT(std::abs(head->worldRotation() - rest), 10) << "the look round";
}
