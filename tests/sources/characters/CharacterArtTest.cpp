// The built figures of the hero's five views and of the professor, read by the skeletal runtime
// the way the game reads them: every animation the game sets exists, the figures stand on their
// root at the right height, and the walk reports one footstep per foot with values 1 and 2.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "fixtures/EngineFixture.h"
#include "render/Renderer.h"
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

// Drawn headless from the built atlas pages: each figure shows its own colours where the
// skeleton puts them (hat red on the gnome's upper part, coat white on the professor's).
TEST_F(CharacterArt, TheFiguresDrawFromTheirPagesWhereTheirBonesSay) {
  eng::Renderer& r = eng::renderer();
  if (!r.ready()) GTEST_SKIP() << "no offscreen GL context";
  r.setClearColor({0.35f, 0.4f, 0.45f, 1});
  struct Shown {
    const Figure* figure;
    const char* animation;
    float time, x, scale;
  };
  const auto& f = figures();
  const Shown shown[] = {{&f[0], "walk", 0.15f, 40, 0.074f},  {&f[1], "climb", 0.2f, 110, 0.074f},
                         {&f[2], "animation", 1.2f, 180, 0.074f}, {&f[3], "animation", 0.9f, 250, 0.074f},
                         {&f[4], "happy", 0.0f, 320, 0.074f},   {&f[5], "enter", 1.2f, 420, 0.1f}};
  std::vector<SkeltaLoad> keep;
  for (const auto& s : shown) {
    SkeltaLoad l = skeltaAnimation().load(s.figure->atlas, s.figure->skeleton, s.x, 300, s.scale, s.animation,
                                          s.figure->folder);
    l.state->setAnimation(0, s.animation, false);
    l.state->update(s.time);
    pose(l);
    eng::stage().adopt(l.skeleton->group);
    keep.push_back(l);
  }
  r.renderNow();
  EXPECT_TRUE(r.screenshot(::testing::TempDir() + "characters.png"));
  auto near = [](eng::Color c, float R, float G, float B) {
    return std::abs(c.r - R) < 0.08f && std::abs(c.g - G) < 0.08f && std::abs(c.b - B) < 0.08f;
  };
  auto found = [&](float x0, float y0, float x1, float y1, float R, float G, float B) {
    for (float y = y0; y <= y1; y += 1)
      for (float x = x0; x <= x1; x += 1)
        if (near(r.pixelAt(x, y), R, G, B)) return true;
    return false;
  };
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(f[static_cast<size_t>(i)].folder);
    const float x = shown[i].x;
    // the hat (#d8453b) in the top third of the 140-unit figure, the tunic (#6fae4b) below it
    EXPECT_TRUE(found(x - 18, 160, x + 18, 205, 0xd8 / 255.f, 0x45 / 255.f, 0x3b / 255.f));
    EXPECT_FALSE(found(x - 18, 260, x + 18, 299, 0xd8 / 255.f, 0x45 / 255.f, 0x3b / 255.f)) << "hat red near the feet";
    EXPECT_TRUE(found(x - 18, 205, x + 18, 265, 0x6f / 255.f, 0xae / 255.f, 0x4b / 255.f));
  }
  EXPECT_TRUE(found(400, 200, 440, 260, 0xee / 255.f, 0xf1 / 255.f, 0xf4 / 255.f)) << "the professor's coat";
}
