// The built figures of the hero's five views and of the professor, read by the skeletal runtime
// the way the game reads them: every animation the game sets exists, the figures stand on their
// root at the right height, and the walk reports one footstep per foot with values 1 and 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/EngineFixture.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"
#include "sources/base/SkeltaAnimation.h"

using namespace tiptoe;

namespace {

struct CharacterArt : game_test::EngineFixture {
  CharacterArt() : EngineFixture("character-art") {}
  static void pose(SkeltaLoad& l) {
    l.state->apply(*l.skeleton);
    l.skeleton->updateWorldTransform();
  }
};

struct Figure {
  const char* folder;
  const char* atlas;
  const char* skeleton;
  float scale;
  float height;  // content units from the soles to the top, roughly
  std::vector<const char*> animations;
};

const std::vector<Figure>& figures() {
  static const std::vector<Figure> all = {
      {"images/gnome/", "skeleton.atlas", "skeleton.json", 0.037f, 70,
       {"stand", "walk", "jump1", "jump2", "jump2,5", "fall", "push", "scared", "slip", "fall2", "pose"}},
      {"images/gnome/back/", "skeleton.atlas", "skeleton.json", 0.037f, 70, {"doing", "climb"}},
      {"images/gnome/front/", "skeleton.atlas", "skeleton.json", 0.037f, 70, {"animation"}},
      {"images/gnome/front2/", "skeleton.atlas", "skeleton.json", 0.037f, 70, {"animation"}},
      {"images/gnome/frontHappy/", "skrzat.atlas", "skrzat.json", 0.037f, 70, {"happy"}},
      {"images/profesor/", "quillmere-profesor.atlas", "quillmere-profesor.json", 0.25f, 250,
       {"idle1", "enter", "idle4", "walk", "idle-push-the-button"}},
  };
  return all;
}

}  // namespace

TEST_F(CharacterArt, EveryFigureHasItsAnimationsAndStandsOnItsRoot) {
  for (const auto& f : figures()) {
    SCOPED_TRACE(std::string(f.folder) + f.skeleton);
    SkeltaLoad l = skeltaAnimation().load(f.atlas, f.skeleton, 0, 0, f.scale, f.animations.front(), f.folder);
    ASSERT_TRUE(l.skeleton && l.state);
    pose(l);
    auto b = l.skeleton->group->drawing()->bounds;  // y grows downward, the root at 0
    EXPECT_NEAR(b.yMax, 0, 2.5f) << "the soles are not on the root";
    EXPECT_NEAR(-b.yMin, f.height, f.height * 0.08f);
    for (const char* name : f.animations) {
      SCOPED_TRACE(name);
      auto entry = l.state->setAnimation(0, name, false);
      EXPECT_GT(entry->animation().duration, 0.1f);
      l.state->update(entry->animation().duration / 2);
      pose(l);
      EXPECT_FALSE(l.skeleton->group->batches().empty());
    }
  }
}

TEST_F(CharacterArt, TheSideViewHasItsHeadBoneAndStepsOnEachFootInTurn) {
  SkeltaLoad l = skeltaAnimation().load("skeleton.atlas", "skeleton.json", 0, 0, 0.037f, "walk", "images/gnome/");
  ASSERT_NE(l.skeleton->findBone("glowa"), nullptr);
  std::vector<int> steps;
  l.state->onEvent = [&](eng::TrackEntry&, const eng::SkeletonEvent& e) {
    if (e.name == "footstep") steps.push_back(e.intValue);
  };
  const float cycle = l.state->current(0)->animation().duration;
  for (float t = 0; t < 3 * cycle - 0.001f; t += 1.0f / 60) l.state->update(1.0f / 60);
  ASSERT_EQ(steps.size(), 6u) << "two footsteps a cycle";
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], i % 2 == 0 ? 1 : 2);
}
