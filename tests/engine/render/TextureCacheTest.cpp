// Picture loading, sharing, and placeholders for missing pictures in the sizes the game gives.
#include "RenderFixture.h"

using namespace eng;
using namespace rendertest;

// Compares the pointers, so two equal copies of the picture would not pass. The empty log shows
// that both files were really found.
TEST_F(RenderTest, PicturesAreSharedPerPath) {
  auto a = textures().load("red.png"), b = textures().load("red.png");
  EXPECT_EQ(a.get(), b.get());
  EXPECT_EQ(a->width, 8);
  EXPECT_FALSE(textures().isPlaceholder("red.png"));
  EXPECT_NE(textures().load("green.png").get(), a.get());
  EXPECT_TRUE(logs.empty());
}

TEST_F(RenderTest, MissingPicturesBecomeSizedPlaceholdersLoggedOnce) {
  struct Case {
    std::string path;
    int w, h;
  };
  // For a resource folder named "x" this is "../x/red.png", which leads back to a real picture,
  // yet a placeholder is expected.
  const std::string outside = "../" + dir_.filename().string() + "/red.png";  // exists, but outside
  const Case cases[] = {
      {"gone/listed.png", 120, 40}, {"gone/sheet.png", 90, 20}, {"gone/vague.png", 64, 64},
      {"gone/unlisted.png", 64, 64}, {outside, 64, 64}, {"", 64, 64},
  };
  for (const auto& c : cases) {
    // Cleared for each path, so the single line expected below covers both loads of that path.
    logs.clear();
    auto t = textures().load(c.path);
    auto again = textures().load(c.path);
    ASSERT_NE(t, nullptr) << c.path;
    EXPECT_EQ(t.get(), again.get()) << c.path;
    EXPECT_EQ(t->width, c.w) << c.path;
    EXPECT_EQ(t->height, c.h) << c.path;
    EXPECT_TRUE(textures().isPlaceholder(c.path)) << c.path;
    ASSERT_EQ(logs.size(), 1u) << c.path;
    EXPECT_EQ(logs[0], "missing picture: " + c.path + " (placeholder " + std::to_string(c.w) + "x" +
                           std::to_string(c.h) + ")");
  }
}

TEST_F(RenderTest, PlaceholderColourFollowsThePathAndAMissingMaskHidesNothingBadly) {
  auto a = newImage(nullptr, "gone/a.png");
  a->x = 100;
  a->y = 100;
  auto b = newImage(nullptr, "gone/b.png");
  b->x = 200;
  b->y = 100;
  auto masked = newGroup(nullptr);
  masked->mask = std::make_shared<Group::Mask>(Group::Mask{"gone/mask.png", 300, 100});
  newRect(masked, 300, 100, 200, 200)->setFillColor(0, 0, 1);
  engine_->step();
  Color ca = at(100, 110), cb = at(200, 110);
  EXPECT_FALSE(ca == cb);
  // The mask spans 268 to 332 across and 68 to 132 down. Both points lie inside the 200 wide blue
  // square, so only the mask can make y 110 blue and y 140 black.
  EXPECT_THAT(at(300, 110), Rgb(0, 0, 1, 0.01)) << "a placeholder mask is an opaque 64x64 square";
  EXPECT_THAT(at(300, 140), Rgb(0, 0, 0, 0.01));

  // Same path, same colour, in another engine.
  engine_.reset();
  EngineConfig cfg = EngineConfig::forTests();
  cfg.resourceDir = dir_.string();
  engine_ = std::make_unique<Engine>(cfg);
  renderer();
  newImage(nullptr, "gone/a.png")->x = 100;
  // The new picture is the last child of the root, which is how it is reached here.
  stage().root()->children().back()->y = 100;
  engine_->step();
  // An exact match, with ca kept as a plain value from before the first engine was destroyed.
  EXPECT_TRUE(at(100, 110) == ca);
}
