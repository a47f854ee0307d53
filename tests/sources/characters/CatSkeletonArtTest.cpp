// Level 4's two cat skeletons through the shared skeletal loader, at the scales the cat module
// reads them: every animation the cat plays is there, both figures face left (the cat walks out
// of its cage to the left unmirrored) and the cage cat, made at cx + 145 on the cage floor,
// stays inside the cage's sides in every pose it plays there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/EngineFixture.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonData.h"
#include "skeletal/SkeletonObject.h"
#include "sources/base/SkeltaAnimation.h"

using namespace tiptoe;

namespace {

constexpr const char* kFolder = "images/cat/";
constexpr float kScale = 0.35f * 0.32f;  // the cage cat's scale, 0.35 s
constexpr float kCatX = 145;             // from the content centre
constexpr float kCageLeft = 110, kCageRight = 250;  // the cage's sides
constexpr float kCageRoom = 80;          // floor to the roof's underside

struct CatSkeletons : game_test::EngineFixture {
  CatSkeletons() : EngineFixture("cat-art") {}
};

struct Figure {
  const char* name;
  float scale;
  const char* first;
  std::vector<std::string> animations;
};

const Figure kFigures[] = {
    {"quillmere-kotek", kScale, "idle", {"idle", "walk", "jump"}},
    {"Kot", 0.8f * kScale, "Skradanie_K", {"Skradanie_K", "Skok_K"}},
};

}  // namespace

TEST_F(CatSkeletons, BothFiguresLoadWithEveryAnimationAndFaceLeft) {
  for (const auto& f : kFigures) {
    SCOPED_TRACE(f.name);
    const std::string n = f.name;
    SkeltaLoad l = skeltaAnimation().load(n + ".atlas", n + ".json", 0, 0, f.scale, f.first, kFolder);
    ASSERT_TRUE(l.skeleton && l.state);
    for (const auto& a : f.animations) {
      auto* anim = l.skeleton->data().findAnimation(a);
      ASSERT_NE(anim, nullptr) << a;
      EXPECT_GT(anim->duration, 0.3f) << a;
    }
    l.skeleton->setToSetupPose();
    l.skeleton->updateWorldTransform();
    auto* head = l.skeleton->findBone("head");
    auto* tail = l.skeleton->findBone("tail");
    ASSERT_TRUE(head && tail);
    EXPECT_LT(head->worldX, tail->worldX) << "the head is on the left";
  }
}

TEST_F(CatSkeletons, TheCageCatStaysInsideTheCageWhileItIdles) {
  SkeltaLoad l = skeltaAnimation().load("quillmere-kotek.atlas", "quillmere-kotek.json", 0, 0, kScale, "idle", kFolder);
  ASSERT_TRUE(l.skeleton && l.state);
  auto* idle = l.skeleton->data().findAnimation("idle");
  ASSERT_NE(idle, nullptr);
  for (float t = 0; t <= idle->duration; t += idle->duration / 8) {
    SCOPED_TRACE(t);
    l.state->setAnimation(0, "idle", false);
    l.state->update(t);
    l.state->apply(*l.skeleton);
    l.skeleton->updateWorldTransform();
    auto b = l.skeleton->group->drawing()->bounds;
    // y grows downward; the feet (and the soft shadow under them) rest on the cage floor
    EXPECT_GT(kCatX + b.xMin, kCageLeft);
    EXPECT_LT(kCatX + b.xMax, kCageRight);
    EXPECT_NEAR(b.yMax, 0, 5.0f);
    EXPECT_GT(b.yMin, -kCageRoom);
  }
}
