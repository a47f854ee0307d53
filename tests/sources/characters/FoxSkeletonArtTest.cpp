// The fox's two built skeletons through the shared skeletal loader, placed as the forest scene
// places them: every animation the fox plays is there, the figures stand on the floor, face
// left and lie under the branch, and the sleeper's breathing loops.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/EngineFixture.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonData.h"
#include "skeletal/SkeletonObject.h"
#include "sources/base/SkeltaAnimation.h"

using namespace tiptoe;

namespace {

constexpr const char* kFolder = "images/fox/";
constexpr float kScale = 0.3f;       // as the first level makes the fox
constexpr float kFoxY = 0.35f * 384;  // the fox's point, 0.35 H
constexpr float kFeetY = 0.4f * 384 - 5;  // top of the floor body
constexpr float kShadowBelow = 15 * 0.32f;  // the ground shadow reaches half its height under the paws

struct FoxSkeletons : game_test::EngineFixture {
  FoxSkeletons() : EngineFixture("fox-art") {}
  static void pose(SkeltaLoad& l) {
    l.state->apply(*l.skeleton);
    l.skeleton->updateWorldTransform();
  }
};

struct Figure {
  const char* name;
  float groupX;  // in the fox group
  const char* first;
  std::vector<std::string> animations;
};

const Figure kFigures[] = {
    {"lis-spiacy", -20, "idle-sleep3", {"idle-sleep3"}},
    {"lisek-biegajacy", -35, "jump", {"jump", "happy", "walk"}},
};

}  // namespace

TEST_F(FoxSkeletons, BothFiguresLoadWithEveryAnimationTheFoxPlays) {
  for (const auto& f : kFigures) {
    SCOPED_TRACE(f.name);
    const std::string n = f.name;
    SkeltaLoad l = skeltaAnimation().load(n + ".atlas", n + ".json", f.groupX, 0, kScale, f.first, kFolder);
    ASSERT_TRUE(l.skeleton && l.state);
    for (const auto& a : f.animations) {
      auto* anim = l.skeleton->data().findAnimation(a);
      ASSERT_NE(anim, nullptr) << a;
      EXPECT_GT(anim->duration, 0.3f) << a;
    }
    EXPECT_NE(l.skeleton->findBone("head"), nullptr);
    EXPECT_NE(l.skeleton->findBone("tail"), nullptr);
  }
}

TEST_F(FoxSkeletons, FiguresStandOnTheFloorUnderTheBranchFacingLeft) {
  for (const auto& f : kFigures) {
    SCOPED_TRACE(f.name);
    const std::string n = f.name;
    SkeltaLoad l = skeltaAnimation().load(n + ".atlas", n + ".json", f.groupX, 0, kScale, f.first, kFolder);
    // the jump starts on the ground; look at the setup pose the figure rests in
    l.skeleton->setToSetupPose();
    l.skeleton->updateWorldTransform();
    auto b = l.skeleton->group->drawing()->bounds;
    // y grows downward; the group's point is the fox's point 0.35 H
    EXPECT_NEAR(kFoxY + b.yMax, kFeetY + kShadowBelow, 1.5f) << "paws and shadow on the floor";
    const float middle = 100 + f.groupX + (b.xMin + b.xMax) / 2;
    EXPECT_NEAR(middle, 80, 12.0f) << "centred under the branch";
    auto* head = l.skeleton->findBone("head");
    auto* tail = l.skeleton->findBone("tail");
    EXPECT_LT(head->worldX, tail->worldX) << "the head is on the left";
  }
}

TEST_F(FoxSkeletons, TheSleeperBreathesAndComesBackToItsRestingPose) {
  SkeltaLoad l = skeltaAnimation().load("lis-spiacy.atlas", "lis-spiacy.json", -20, 0, kScale, "idle-sleep3", kFolder);
  auto* ear = l.skeleton->findBone("ear");
  ASSERT_NE(ear, nullptr);
  pose(l);
  const float rest = ear->worldY;
  l.state->update(0.8f);
  pose(l);
  EXPECT_LT(ear->worldY, rest - 0.3f) << "a breath lifts the head";
  l.state->update(2.4f);  // one whole loop of 3.2 s
  pose(l);
  EXPECT_NEAR(ear->worldY, rest, 0.05f);
}

TEST_F(FoxSkeletons, TheWalkTrotsOnTheSpotAndHappyEndsStanding) {
  SkeltaLoad l = skeltaAnimation().load("lisek-biegajacy.atlas", "lisek-biegajacy.json", -35, 0, kScale, "walk", kFolder);
  pose(l);
  auto* leg = l.skeleton->findBone("leg_front_near");
  ASSERT_NE(leg, nullptr);
  l.state->update(0.11f);  // a quarter stride
  pose(l);
  const float swung = leg->worldRotation();
  l.state->update(0.22f);  // three quarters
  pose(l);
  EXPECT_GT(std::abs(swung - leg->worldRotation()), 40.0f) << "the leg swings through the stride";

  l.state->setAnimation(0, "happy", false);
  l.state->update(0.2f + 1.6f);  // past the mix and the whole animation
  pose(l);
  auto b = l.skeleton->group->drawing()->bounds;
  EXPECT_NEAR(kFoxY + b.yMax, kFeetY + kShadowBelow, 1.5f) << "back on its paws";
}
