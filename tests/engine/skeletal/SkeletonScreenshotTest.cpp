/*
 * Renders the skeleton offscreen and reads pixels back to check that it lands where its bones say,
 * and that it vanishes with its group. It is skipped where no GL context can be made.
 */
#include <gtest/gtest.h>

#include "SkeletalFixture.h"
#include "core/Engine.h"
#include "render/Renderer.h"
#include "render/Textures.h"
#include "skeletal/SkeletonObject.h"

using namespace eng;

// The skeleton drawn headless lands where its bones say.
TEST(SkeletonScreenshot, DrawnAtTheExpectedPlace) {
  Engine engine;
  Renderer& r = renderer();
  if (!r.ready()) GTEST_SKIP() << "no offscreen GL context";
  r.setClearColor({0, 0, 0, 1});
  std::vector<uint8_t> red(64 * 64 * 4);
  // Only red and alpha are set, so any part of the skeleton shows as opaque red on black.
  for (size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
  TexturePtr page = textures().fromPixels(64, 64, red, "red page");
  auto atlas = Atlas::load(skeltest::dataDir() + "hero.atlas", "", [page](const std::string&, const AtlasPage&) { return page; });
  SkeletonJson json(atlas);
  auto data = json.readFile(skeltest::dataDir() + "hero.json");
  auto skeleton = std::make_shared<Skeleton>(data);
  skeleton->setFlipY(true);
  stage().adopt(skeleton->group);
  skeleton->group->x = 240;
  skeleton->group->y = 200;

  r.renderNow();
  EXPECT_LT(r.pixelAt(240, 134).r, 0.1f);  // nothing before the first world transform

  AnimationState state(std::make_shared<AnimationStateData>(data, 0.2f));
  state.setAnimation(0, "walk", true);
  // A zero update is enough to pose walk at its first key.
  state.update(0);
  state.apply(*skeleton);
  skeleton->updateWorldTransform();
  r.renderNow();
  // The torso: 16 x 32 centred 66 above the root.
  EXPECT_GT(r.pixelAt(240, 134).r, 0.9f);
  // The torso reaches 8 to each side and 16 up and down from y = 200 - 66 = 134, so (6, 14) is
  // inside and 12 across is outside.
  EXPECT_GT(r.pixelAt(240 + 6, 134 + 14).r, 0.9f);
  EXPECT_LT(r.pixelAt(240 + 12, 134).r, 0.1f);
  EXPECT_LT(r.pixelAt(100, 100).r, 0.1f);
  std::string shot = ::testing::TempDir() + "skeleton.png";
  EXPECT_TRUE(r.screenshot(shot));

  // Hidden with its group: gone from the next frame.
  skeleton->group->isVisible = false;
  r.renderNow();
  EXPECT_LT(r.pixelAt(240, 134).r, 0.1f);
}
