// A small scene of every kind of leaf, drawn headless and checked pixel by pixel.
#include "RenderFixture.h"

using namespace eng;
using namespace rendertest;
using ::testing::Not;

namespace {

// Largest brightness inside a content rectangle (finds glyph ink without knowing the font).
float maxInk(Renderer& r, float x0, float y0, float x1, float y1) {
  float best = 0;
  for (float y = y0; y < y1; y += 0.5f)
    for (float x = x0; x < x1; x += 0.5f) best = std::max(best, r.pixelAt(x, y).g);
  return best;
}

}  // namespace

TEST_F(RenderTest, SceneOfEveryKindDrawsWhereItShould) {
  // Rotated, scaled group: local (10,0) lands at (100,120); the picture's x side grows along y.
  auto turned = newGroup(nullptr);
  turned->x = 100;
  turned->y = 100;
  turned->rotation = 90;
  turned->xScale = 2;
  auto red = newImage(turned, "red.png");
  red->x = 10;

  auto label = newText(nullptr, TextOptions{"Hi there", 300, 50, 0, "", 24, TextAlign::Left});

  MeshData tri;
  tri.vertices = {{0, 0}, {40, 0}, {0, 40}};
  tri.uvs = {{0, 0}, {1, 0}, {0, 1}};
  tri.texture = "green.png";
  tri.x = 50;
  tri.y = 250;
  newMesh(nullptr, tri);

  auto masked = newGroup(nullptr);
  masked->x = 240;
  masked->y = 160;
  masked->mask = std::make_shared<Group::Mask>(Group::Mask{"disc.png"});
  newRect(masked, 0, 0, 60, 60)->setFillColor(0, 0, 1);

  auto ph = newImage(nullptr, "gone/listed.png");
  ph->x = 400;
  ph->y = 250;

  engine_->step();

  EXPECT_THAT(at(100, 120), Rgb(1, 0, 0, 0.01));
  EXPECT_THAT(at(100, 113), Rgb(1, 0, 0, 0.01));
  EXPECT_THAT(at(106, 120), Rgb(0, 0, 0, 0.01)) << "x scale must stretch along y after the turn";
  EXPECT_THAT(at(100, 100), Rgb(0, 0, 0, 0.01));

  EXPECT_GT(maxInk(r(), 300, 38, 390, 62), 0.9f);
  EXPECT_LT(maxInk(r(), 300, 10, 390, 30), 0.05f);

  EXPECT_THAT(at(55, 255), Rgb(0, 1, 0, 0.01));
  EXPECT_THAT(at(85, 285), Rgb(0, 0, 0, 0.01));

  EXPECT_THAT(at(240, 160), Rgb(0, 0, 1, 0.01));
  EXPECT_THAT(at(250, 160), Rgb(0, 0, 1, 0.01));
  EXPECT_THAT(at(262, 182), Rgb(0, 0, 0, 0.01)) << "outside the mask's disc";
  EXPECT_THAT(at(268, 160), Rgb(0, 0, 0, 0.01)) << "inside the rect, outside the disc";

  EXPECT_FLOAT_EQ(ph->width(), 120);
  EXPECT_FLOAT_EQ(ph->height(), 40);
  EXPECT_THAT(at(345, 250), Not(Rgb(0, 0, 0, 0.1)));
  EXPECT_THAT(at(335, 250), Rgb(0, 0, 0, 0.01));

  ASSERT_TRUE(r().screenshot(res("scene.png")));
  SDL_Surface* shot = IMG_Load(res("scene.png").c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 960);
  EXPECT_EQ(shot->h, 640);
  SDL_FreeSurface(shot);
  if (const char* keep = std::getenv("TIPTOE_KEEP_SCREENSHOT")) r().screenshot(keep);
}

// Another GL context made current in between (a tool's, SDL's own renderer) must not take the
// frame's drawing or reading.
TEST_F(RenderTest, FramesDrawInTheirOwnContextWhateverIsCurrent) {
  SDL_Window* other = SDL_CreateWindow("other", 0, 0, 64, 64, SDL_WINDOW_OPENGL);
  ASSERT_NE(other, nullptr);
  SDL_GLContext otherContext = SDL_GL_CreateContext(other);
  ASSERT_NE(otherContext, nullptr);
  auto box = newRect(nullptr, 100, 100, 40, 40);
  box->setFillColor(0, 1, 0);
  SDL_GL_MakeCurrent(other, otherContext);
  engine_->step();
  SDL_GL_MakeCurrent(other, otherContext);
  EXPECT_THAT(at(100, 100), Rgb(0, 1, 0, 0.01));
  SDL_GL_DeleteContext(otherContext);
  SDL_DestroyWindow(other);
  box->setFillColor(1, 0, 0);
  engine_->step();
  EXPECT_THAT(at(100, 100), Rgb(1, 0, 0, 0.01));
}
