// Colour results of blend modes and fill effects on known pixels, and how triangles batch.
#include <GLES3/gl3.h>

#include "RenderFixture.h"

using namespace eng;
using namespace rendertest;

namespace {

// One row of the blend table: a square drawn with this material and object alpha, and the colour
// its centre must show afterwards.
struct BlendCase {
  const char* name;
  Material material;
  float alpha;
  Color expected;  // over a (0.2, 0.4, 0.6) backdrop, source colour (0.6, 0.4, 0.2)
};

Material blend(BlendMode m) { return Material{m, {}, FillEffect::None, 0}; }
// The caller picks only the two colour factors; the alpha pair is the same for each custom case.
Material custom(uint32_t s, uint32_t d) { return Material{BlendMode::Custom, {s, d, GL_ONE, GL_ONE_MINUS_SRC_ALPHA}, FillEffect::None, 0}; }
Material effect(FillEffect e, float amount) { return Material{BlendMode::Normal, {}, e, amount}; }

}  // namespace

TEST_F(RenderTest, BlendModesAndEffectsGiveTheirColours) {
  // Expected values follow from source and backdrop per channel. Add at half alpha gives 0.2 + 0.6
  // * 0.5 = 0.5 in red; multiply gives 0.6 * 0.2 = 0.12; screen gives 1 - 0.4 * 0.8 = 0.68. Custom
  // one/zero at half alpha gives 0.3, since the source is already scaled by alpha before the
  // factors apply. Exposure +1 doubles and -1 halves, brightness adds its amount, and results are
  // clamped to 0..1, as where 1.2 becomes 1.
  const BlendCase cases[] = {
      {"normal", blend(BlendMode::Normal), 1, {0.6f, 0.4f, 0.2f}},
      {"normal half", blend(BlendMode::Normal), 0.5f, {0.4f, 0.4f, 0.4f}},
      {"add", blend(BlendMode::Add), 1, {0.8f, 0.8f, 0.8f}},
      {"add half", blend(BlendMode::Add), 0.5f, {0.5f, 0.6f, 0.7f}},
      {"multiply", blend(BlendMode::Multiply), 1, {0.12f, 0.16f, 0.12f}},
      {"screen", blend(BlendMode::Screen), 1, {0.68f, 0.64f, 0.68f}},
      {"custom one/zero", custom(GL_ONE, GL_ZERO), 0.5f, {0.3f, 0.2f, 0.1f}},
      {"custom zero/one", custom(GL_ZERO, GL_ONE), 1, {0.2f, 0.4f, 0.6f}},
      {"exposure +1", effect(FillEffect::Exposure, 1), 1, {1.0f, 0.8f, 0.4f}},
      {"exposure -1", effect(FillEffect::Exposure, -1), 1, {0.3f, 0.2f, 0.1f}},
      {"brightness +0.2", effect(FillEffect::Brightness, 0.2f), 1, {0.8f, 0.6f, 0.4f}},
      {"brightness -0.5", effect(FillEffect::Brightness, -0.5f), 1, {0.1f, 0.0f, 0.0f}},
  };
  backdrop(0.2f, 0.4f, 0.6f);
  const int n = static_cast<int>(std::size(cases));
  for (int i = 0; i < n; ++i) {
    // Squares 20 wide at a spacing of 30 leave gaps of 10, so each one blends with the backdrop
    // alone and not with its neighbour.
    auto sq = newRect(nullptr, 20 + i * 30, 100, 20, 20);
    sq->setFillColor(0.6f, 0.4f, 0.2f);
    sq->alpha = cases[i].alpha;
    sq->material = cases[i].material;
  }
  // The same through a texture: the picture path must blend like the solid one.
  auto pic = newImageRect(nullptr, "disc.png", 40, 40);
  pic->x = 100;
  pic->y = 200;
  // The tint gives the disc the same source colour as the squares, so the expected result equals
  // the multiply row of the table.
  pic->fill = {0.6f, 0.4f, 0.2f, 1};
  pic->material = blend(BlendMode::Multiply);
  engine_->step();
  for (int i = 0; i < n; ++i) {
    const Color& e = cases[i].expected;
    // The tolerance 0.012 is about three steps of an 8-bit channel, which leaves room for
    // rounding.
    EXPECT_THAT(at(20 + i * 30, 100), Rgb(e.r, e.g, e.b, 0.012)) << cases[i].name;
  }
  EXPECT_THAT(at(100, 200), Rgb(0.12f, 0.16f, 0.12f, 0.012)) << "multiply through a texture";
  // The 40 wide picture centred on (100, 200) starts at (80, 180), so this point lies just inside
  // its corner, outside the disc. The backdrop must survive there: multiplying by an empty texel's
  // colour without regard to its alpha would turn it black.
  EXPECT_THAT(at(81, 181), Rgb(0.2f, 0.4f, 0.6f, 0.012)) << "transparent texels multiply to nothing";
}

TEST_F(RenderTest, TrianglesSharingTextureAndMaterialDrawInOneCall) {
  PackingOff unpacked;  // two textures must stay two here
  struct Case {
    const char* name;
    std::function<void()> build;
    int drawCalls;
    int sprites;
  };
  // Draw order limits what can be merged. Images 4 apart overlap, so ten alternating textures need
  // ten calls; at 10 apart they do not, and the same ten can be gathered by texture into two.
  const Case cases[] = {
      {"one texture", [] { for (int i = 0; i < 40; ++i) newImage(nullptr, "red.png")->x = i * 10; }, 1, 40},
      {"alternating textures, each overlapping the last",
       [] { for (int i = 0; i < 10; ++i) newImage(nullptr, i % 2 ? "red.png" : "green.png")->x = i * 4; }, 10, 10},
      {"alternating textures side by side",
       [] { for (int i = 0; i < 10; ++i) newImage(nullptr, i % 2 ? "red.png" : "green.png")->x = i * 10; }, 2, 10},
      {"runs of textures",
       [] { for (int i = 0; i < 12; ++i) newImage(nullptr, i < 6 ? "red.png" : "green.png")->x = i * 10; }, 2, 12},
      {"alternating blend",
       [] {
         // No x is set, so the six images lie on top of each other and cannot be reordered; each
         // change of blend mode costs a call.
         for (int i = 0; i < 6; ++i) newImage(nullptr, "red.png")->material.blend = i % 2 ? BlendMode::Multiply : BlendMode::Normal;
       }, 6, 6},
      {"alternating additive and normal on the opaque frame",
       [] {
         // Stacked in the same way, yet one call is expected: unlike Multiply, Add can share a
         // batch with Normal here.
         for (int i = 0; i < 6; ++i) newImage(nullptr, "red.png")->material.blend = i % 2 ? BlendMode::Add : BlendMode::Normal;
       }, 1, 6},
      {"shapes share the untextured batch",
       [] {
         for (int i = 0; i < 5; ++i) newRect(nullptr, i * 20, 10, 10, 10);
         // The stroked circle counts as one sprite, which makes six with the five rectangles.
         newCircle(nullptr, 200, 100, 10)->strokeWidth = 2;
       }, 1, 6},
      {"hidden and removed draw nothing",
       [] {
         newImage(nullptr, "red.png")->isVisible = false;
         newImage(nullptr, "red.png")->alpha = 0;
         newImage(nullptr, "red.png")->removeSelf();
         // The image itself stays visible; its group's flag alone must keep it out of both counts.
         auto g = newGroup(nullptr);
         g->isVisible = false;
         newImage(g, "red.png");
       }, 0, 0},
  };
  for (const auto& c : cases) {
    // Walks a copy of the list, because removeSelf may change the original during the loop.
    // Leftovers of the previous case would add to the next one's counts; the scene layer is kept.
    for (auto& child : std::vector<DisplayPtr>(stage().root()->children()))
      if (child != stage().sceneLayer()) child->removeSelf();
    c.build();
    engine_->step();
    EXPECT_EQ(r().drawCalls(), c.drawCalls) << c.name;
    EXPECT_EQ(r().spritesDrawn(), c.sprites) << c.name;
  }
}

TEST_F(RenderTest, VisibilityAlphaAndTintReachTheFrame) {
  auto dim = newGroup(nullptr);
  dim->alpha = 0.5f;
  auto inner = newGroup(dim);
  inner->alpha = 0.5f;
  newRect(inner, 50, 50, 20, 20)->setFillColor(1, 1, 1);  // 0.25 white over black

  auto hidden = newGroup(nullptr);
  hidden->isVisible = false;
  newRect(hidden, 100, 50, 20, 20);

  auto gone = newRect(nullptr, 150, 50, 20, 20);
  gone->removeSelf();
  gone->isVisible = true;  // a removed handle stays inert whatever it is told

  auto tinted = newImageRect(nullptr, "disc.png", 20, 20);
  tinted->x = 200;
  tinted->y = 50;
  // The expected pixel equals the tint itself, because the tint multiplies the texels and the disc
  // is white at its centre.
  setFillColor(*tinted, 0, 1, 0.5f);

  auto faint = newImageRect(nullptr, "red.png", 20, 20);
  faint->x = 250;
  faint->y = 50;
  // Fades through the fill's alpha instead of the object's; over black, red at half strength reads
  // 0.5.
  faint->fill.a = 0.5f;

  engine_->step();
  EXPECT_THAT(at(50, 50), Rgb(0.25f, 0.25f, 0.25f, 0.012));
  EXPECT_THAT(at(100, 50), Rgb(0, 0, 0, 0.01));
  EXPECT_THAT(at(150, 50), Rgb(0, 0, 0, 0.01));
  EXPECT_THAT(at(200, 50), Rgb(0, 1, 0.5f, 0.012));
  EXPECT_THAT(at(250, 50), Rgb(0.5f, 0, 0, 0.012));
}
