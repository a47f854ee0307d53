// Pictures with transparent margins draw only inside the outline of their ink; the frame must
// be the one the whole rectangle gives, for every blend mode and fill effect, at any scale and
// turn, and a lone pixel in a corner must survive.
#include <GLES3/gl3.h>

#include "RenderFixture.h"
#include "render/GlTexture.h"

using namespace eng;
using namespace rendertest;

namespace {

std::vector<uint8_t> readFrame() {
  GLint vp[4] = {};
  glGetIntegerv(GL_VIEWPORT, vp);
  std::vector<uint8_t> px(static_cast<size_t>(vp[2]) * vp[3] * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, vp[2], vp[3], GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  return px;
}

}  // namespace

TEST_F(RenderTest, InkOutlinesDrawWhatTheWholePictureDraws) {
  writePng(res("corner.png"), 32, 32, [](int x, int y) {
    return x == 31 && y == 0 ? SDL_Color{255, 255, 255, 255} : SDL_Color{0, 0, 0, 0};
  });
  writePng(res("ring.png"), 40, 24, [](int x, int y) {
    float dx = (x + 0.5f - 20) / 18, dy = (y + 0.5f - 12) / 10;
    float d = dx * dx + dy * dy;
    return d < 1 && d > 0.5f ? SDL_Color{200, 120, 40, 180} : SDL_Color{0, 0, 0, 0};
  });
  for (const char* path : {"disc.png", "corner.png", "ring.png"}) {
    auto* gt = dynamic_cast<GlTexture*>(textures().load(path).get());
    ASSERT_NE(gt, nullptr);
    EXPECT_FALSE(gt->inkHull().empty()) << path;
  }
  EXPECT_TRUE(dynamic_cast<GlTexture*>(textures().load("red.png").get())->inkHull().empty());

  const BlendMode modes[] = {BlendMode::Normal, BlendMode::Add, BlendMode::Multiply, BlendMode::Screen};
  const Material effects[] = {{}, {BlendMode::Normal, {}, FillEffect::Exposure, 0.7f},
                              {BlendMode::Normal, {}, FillEffect::Brightness, 0.3f}};
  // The same scene drawn through the outline and, with a texture rectangle of the whole
  // picture, as a plain rectangle.
  auto build = [&](bool whole) {
    for (auto& child : std::vector<DisplayPtr>(stage().root()->children()))
      if (child != stage().sceneLayer()) child->removeSelf();
    backdrop(0.4f, 0.5f, 0.6f);
    const char* paths[] = {"disc.png", "corner.png", "ring.png"};
    int n = 0;
    for (const char* path : paths)
      for (float scale : {0.3f, 1.0f, 4.5f})
        for (float turn : {0.0f, 33.0f}) {
          auto img = newImage(nullptr, path);
          if (whole) img->setTextureRect(0, 0, static_cast<float>(img->texture->width), static_cast<float>(img->texture->height));
          img->x = 40.0f + (n % 6) * 75;
          img->y = 40.0f + (n / 6) * 80;
          img->xScale = img->yScale = scale;
          img->rotation = turn;
          if (n % 4 == 3) img->material = effects[(n / 4) % 3];
          else img->material.blend = modes[n % 4];
          ++n;
        }
  };
  build(true);
  engine_->step();
  std::vector<uint8_t> rect = readFrame();
  build(false);
  engine_->step();
  std::vector<uint8_t> outlined = readFrame();
  ASSERT_EQ(rect.size(), outlined.size());
  int worst = 0;
  for (size_t i = 0; i < rect.size(); ++i) worst = std::max(worst, std::abs(rect[i] - outlined[i]));
  EXPECT_LE(worst, 1);  // the outline's corners interpolate the coordinates in other last bits

  // The corner pixel, magnified, still shows.
  for (auto& child : std::vector<DisplayPtr>(stage().root()->children()))
    if (child != stage().sceneLayer()) child->removeSelf();
  backdrop(0, 0, 0);
  auto dot = newImage(nullptr, "corner.png");
  dot->x = 240;
  dot->y = 160;
  dot->xScale = dot->yScale = 4;
  engine_->step();
  EXPECT_GT(at(240 + 62, 160 - 62).r, 0.5f);
}
