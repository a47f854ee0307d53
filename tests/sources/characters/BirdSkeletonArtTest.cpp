// The yellow skeletal bird's built skeleton through the shared loader, as its module reads it:
// its one animation loops and moves the head, and the bird stands on its root.
#include <gtest/gtest.h>

#include "fixtures/EngineFixture.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonData.h"
#include "skeletal/SkeletonObject.h"
#include "sources/base/SkeltaAnimation.h"

using namespace tiptoe;

struct BirdSkeleton : game_test::EngineFixture {
  BirdSkeleton() : EngineFixture("bird-art") {}
};

TEST_F(BirdSkeleton, LoadsWithItsAnimationAndPecks) {
  SkeltaLoad l = skeltaAnimation().load("bird.atlas", "bird.json", 0, 45, 0.1f, "animation", "images/birds/");
  ASSERT_TRUE(l.skeleton && l.state);
  ASSERT_NE(l.skeleton->data().findAnimation("animation"), nullptr);
  l.state->apply(*l.skeleton);
  l.skeleton->updateWorldTransform();
  auto b = l.skeleton->group->drawing()->bounds;
  EXPECT_NEAR(b.yMax, 0, 1.0f) << "feet on the root";
  EXPECT_GT(b.yMax - b.yMin, 20) << "about 28 units tall at 0.1";
  auto* head = l.skeleton->findBone("head");
  ASSERT_NE(head, nullptr);
  const float rest = head->worldRotation();
  l.state->update(0.5f);
  l.state->apply(*l.skeleton);
  l.skeleton->updateWorldTransform();
  EXPECT_GT(std::abs(head->worldRotation() - rest), 30) << "the peck";
}
