// Merging draws into earlier batches must leave every pixel as painter's order draws it: each
// scene is drawn with the merging off and on, the two frames are compared pixel by pixel, and
// the draw calls show where a merge has to happen and where it must not.
#include <GLES3/gl3.h>

#include "RenderFixture.h"
#include "render/GlBatch.h"

using namespace eng;
using namespace rendertest;

namespace {

struct Frame {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  int drawCalls = 0;
};

// The frame the renderer drew last (it stays bound after a step).
Frame grab(Renderer& r) {
  Frame f;
  GLint vp[4] = {};
  glGetIntegerv(GL_VIEWPORT, vp);
  f.w = vp[2];
  f.h = vp[3];
  f.rgba.resize(static_cast<size_t>(f.w) * f.h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, f.w, f.h, GL_RGBA, GL_UNSIGNED_BYTE, f.rgba.data());
  f.drawCalls = r.drawCalls();
  return f;
}

// First differing pixel as "x,y", or "" when the frames match.
std::string firstDifference(const Frame& a, const Frame& b) {
  if (a.w != b.w || a.h != b.h) return "sizes differ";
  for (size_t i = 0; i < a.rgba.size(); ++i)
    if (a.rgba[i] != b.rgba[i]) {
      size_t px = i / 4;
      return std::to_string(px % a.w) + "," + std::to_string(a.h - 1 - px / a.w);
    }
  return "";
}

size_t litPixels(const Frame& f) {
  size_t n = 0;
  for (size_t i = 0; i < f.rgba.size(); i += 4) n += (f.rgba[i] | f.rgba[i + 1] | f.rgba[i + 2]) != 0;
  return n;
}

ImagePtr pic(const char* path, float x, float y, float size, BlendMode blend = BlendMode::Normal) {
  auto p = newImageRect(nullptr, path, size, size);
  p->x = x;
  p->y = y;
  p->material.blend = blend;
  return p;
}

RectPtr box(float x, float y, float size, BlendMode blend, float r, float g, float b, float a = 1) {
  auto q = newRect(nullptr, x, y, size, size);
  q->setFillColor(r, g, b, a);
  q->material.blend = blend;
  return q;
}

struct ReorderOff {
  ReorderOff() { GlBatch::setReordering(false); }
  ~ReorderOff() { GlBatch::setReordering(true); }
};

}  // namespace

TEST_F(RenderTest, MergedBatchesDrawThePictureOfPaintersOrder) {
  PackingOff unpacked;  // the merges across different textures are the point here
  struct Scene {
    const char* name;
    std::function<void()> build;
    int callsInOrder;  // merging off: one call per run
    int callsMerged;   // merging on
  };
  const Scene scenes[] = {
      {"screen over normal, overlapping: the second normal waits for the screen",
       [] {
         pic("disc.png", 100, 100, 40);
         pic("disc.png", 120, 100, 40, BlendMode::Screen)->fill = {0.2f, 0.6f, 0.3f, 0.8f};
         pic("disc.png", 110, 110, 40)->fill = {0.3f, 0.3f, 1, 0.7f};
       }, 3, 3},
      {"screen between normals it does not touch",
       [] {
         pic("disc.png", 60, 60, 40);
         pic("disc.png", 240, 60, 40, BlendMode::Screen)->fill = {0.2f, 0.6f, 0.3f, 1};
         pic("disc.png", 400, 60, 40)->fill = {0.3f, 0.3f, 1, 0.7f};
       }, 3, 2},
      {"add over normal and under normal, overlapping: one batch on the opaque frame",
       [] {
         pic("disc.png", 100, 100, 40);
         pic("disc.png", 120, 100, 40, BlendMode::Add)->fill = {0.2f, 0.6f, 0.3f, 0.8f};
         pic("disc.png", 110, 110, 40)->fill = {0.3f, 0.3f, 1, 0.7f};
       }, 3, 1},
      {"add with an effect keeps its own batch",
       [] {
         pic("disc.png", 100, 100, 40);
         auto lit = pic("disc.png", 120, 100, 40, BlendMode::Add);
         lit->material.effect = FillEffect::Exposure;
         lit->material.effectAmount = 0.5f;
         pic("disc.png", 110, 110, 40)->fill = {0.3f, 0.3f, 1, 0.7f};
       }, 3, 3},
      {"multiply under screen, then multiply over the screen",
       [] {
         box(240, 160, 480, BlendMode::Normal, 0.4f, 0.5f, 0.6f);  // backdrop
         box(100, 100, 60, BlendMode::Multiply, 0.5f, 0.9f, 0.2f);
         box(130, 110, 60, BlendMode::Screen, 0.3f, 0.2f, 0.8f, 0.6f);
         box(150, 120, 40, BlendMode::Multiply, 0.9f, 0.4f, 0.4f);
       }, 4, 4},
      {"multiply over its own batch, clear of the screen between",
       [] {
         box(240, 160, 480, BlendMode::Normal, 0.4f, 0.5f, 0.6f);  // backdrop
         box(100, 100, 60, BlendMode::Multiply, 0.5f, 0.9f, 0.2f);
         box(300, 100, 60, BlendMode::Screen, 0.3f, 0.2f, 0.8f, 0.6f);
         box(80, 90, 40, BlendMode::Multiply, 0.9f, 0.4f, 0.4f);
       }, 4, 3},
      {"interleaved textures on a grid, none overlapping",
       [] {
         const char* paths[] = {"red.png", "green.png", "halves.png"};
         // Four of each: a batch's bounds stay exact up to four draws, then get coarser.
         for (int i = 0; i < 12; ++i) pic(paths[i % 3], 30 + (i % 6) * 70, 40 + (i / 6) * 60, 20);
       }, 12, 3},
      {"interleaved textures in a chain, each over the last",
       [] {
         for (int i = 0; i < 12; ++i) pic(i % 2 ? "red.png" : "halves.png", 40 + i * 12, 100, 20)->alpha = 0.7f;
       }, 12, 12},
      {"a merge jumps a batch that covers the earlier sprite but not the new one",
       [] {
         pic("red.png", 60, 60, 30);
         pic("green.png", 240, 60, 30);
         pic("halves.png", 70, 70, 30, BlendMode::Screen);
         pic("red.png", 400, 60, 30);
       }, 4, 3},
      {"a batch between stops the look-back even when an older one is clear",
       [] {
         pic("red.png", 60, 60, 30);
         pic("green.png", 300, 60, 30);
         pic("halves.png", 310, 70, 30);
         pic("red.png", 320, 80, 30);
       }, 4, 4},
      {"nothing crosses a masked group",
       [] {
         pic("red.png", 100, 100, 30);
         auto g = newGroup(nullptr);
         g->x = 250;
         g->y = 100;
         g->mask = std::make_shared<Group::Mask>(Group::Mask{"disc.png", 0, 0, 2, 2});
         newRect(g, 0, 0, 100, 100)->setFillColor(0, 1, 0);
         pic("red.png", 400, 100, 30);
       }, 5, 5},
      {"inside a masked group draws still merge",
       [] {
         auto g = newGroup(nullptr);
         g->x = 240;
         g->y = 160;
         g->mask = std::make_shared<Group::Mask>(Group::Mask{"disc.png", 0, 0, 4, 4});
         for (int i = 0; i < 8; ++i) {
           auto p = newImageRect(g, i % 2 ? "red.png" : "green.png", 12, 12);
           p->x = -56 + i * 16;
           p->y = (i % 3) * 20 - 20.0f;
         }
       }, 1 + 8 + 1, 1 + 2 + 1},
      {"text over images",
       [] {
         pic("red.png", 100, 100, 60);
         pic("green.png", 180, 100, 60);
         auto t = newText(nullptr, TextOptions{"Over the pictures", 140, 100, 0, "", 22});
         t->fill = {1, 1, 1, 1};
         pic("red.png", 400, 250, 40);
         pic("green.png", 60, 250, 40);
         newText(nullptr, TextOptions{"and apart", 300, 250, 0, "", 18});
       }, 6, 3},  // both texts draw from the glyph atlas: one batch
  };
  for (const auto& s : scenes) {
    for (auto& child : std::vector<DisplayPtr>(stage().root()->children()))
      if (child != stage().sceneLayer()) child->removeSelf();
    s.build();
    Frame inOrder;
    {
      ReorderOff off;
      engine_->step();
      inOrder = grab(r());
    }
    engine_->step();
    Frame merged = grab(r());
    ASSERT_GT(litPixels(inOrder), 0u) << s.name;
    EXPECT_EQ(firstDifference(inOrder, merged), "") << s.name;
    EXPECT_EQ(inOrder.drawCalls, s.callsInOrder) << s.name;
    EXPECT_EQ(merged.drawCalls, s.callsMerged) << s.name;
  }
}

// Scattered sprites of a few textures and blends, in an order where neighbours rarely match:
// many merges, and still the same picture.
TEST_F(RenderTest, ScatteredMixedSpritesMergeWithoutChangingThePicture) {
  PackingOff unpacked;
  const char* paths[] = {"red.png", "green.png", "halves.png", "disc.png"};
  const BlendMode modes[] = {BlendMode::Normal, BlendMode::Add, BlendMode::Multiply, BlendMode::Screen};
  backdrop(0.3f, 0.3f, 0.3f);
  uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u, seed >> 8; };
  for (int i = 0; i < 300; ++i) {
    auto p = newImageRect(nullptr, paths[next() % 4], 14, 14);
    p->x = static_cast<float>(next() % 480);
    p->y = static_cast<float>(next() % 320);
    p->rotation = static_cast<float>(next() % 360);
    p->alpha = 0.5f + (next() % 50) / 100.0f;
    p->material.blend = modes[next() % 4];
  }
  Frame inOrder;
  {
    ReorderOff off;
    engine_->step();
    inOrder = grab(r());
  }
  engine_->step();
  Frame merged = grab(r());
  EXPECT_EQ(firstDifference(inOrder, merged), "");
  EXPECT_LT(merged.drawCalls, inOrder.drawCalls * 3 / 4);
}

// An additive draw joins the normal batches only while the frame's alpha is 1 everywhere:
// not over a clear colour that is not opaque, and not after a custom blend, which may leave
// alpha below 1. Compared with the frame drawn in plain runs, alpha included.
TEST_F(RenderTest, AdditiveDrawsKeepTheirBlendWhereTheFrameMayNotBeOpaque) {
  struct Scene {
    const char* name;
    float clearAlpha;
    bool customFirst;
  };
  const Scene scenes[] = {
      {"a clear colour that is not opaque", 0.5f, false},
      {"after a custom blend that writes alpha 0", 1, true},
  };
  for (const auto& s : scenes) {
    for (auto& child : std::vector<DisplayPtr>(stage().root()->children()))
      if (child != stage().sceneLayer()) child->removeSelf();
    r().setClearColor({0.1f, 0.2f, 0.3f, s.clearAlpha});
    if (s.customFirst) {
      auto q = box(110, 105, 60, BlendMode::Custom, 0.5f, 0.4f, 0.3f);
      q->material.factors = {GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ZERO};
    }
    pic("disc.png", 100, 100, 40);
    pic("disc.png", 120, 100, 40, BlendMode::Add)->fill = {0.2f, 0.6f, 0.3f, 0.8f};
    pic("disc.png", 110, 110, 40)->fill = {0.3f, 0.3f, 1, 0.7f};
    Frame inOrder;
    {
      ReorderOff off;
      engine_->step();
      inOrder = grab(r());
    }
    engine_->step();
    Frame merged = grab(r());
    EXPECT_EQ(firstDifference(inOrder, merged), "") << s.name;
    EXPECT_EQ(merged.drawCalls, inOrder.drawCalls) << s.name;
  }
}

// A render target is its own pass: what is drawn into it merges the same way, and nothing of
// it leaks into the frame or back.
TEST_F(RenderTest, RenderTargetsGetThePictureOfPaintersOrder) {
  auto art = std::make_shared<Group>();  // not on the stage: drawn only into the targets
  for (int i = 0; i < 6; ++i) {
    auto p = newImageRect(art, i % 2 ? "red.png" : "disc.png", 10, 10);
    p->x = 8 + i * 12;
    p->y = 10;
    p->material.blend = i % 3 ? BlendMode::Normal : BlendMode::Add;
  }
  TexturePtr inOrder, merged;
  {
    ReorderOff off;
    inOrder = r().renderToTexture(*art, 80, 20);
  }
  merged = r().renderToTexture(*art, 80, 20);
  auto a = newImage(nullptr, inOrder, 80, 20);
  a->x = 100;
  a->y = 100;
  auto b = newImage(nullptr, merged, 80, 20);
  b->x = 100;
  b->y = 200;
  engine_->step();
  Frame f = grab(r());
  for (float y = 91; y < 110; y += 1)
    for (float x = 61; x < 140; x += 1) {
      Color ca = at(x, y), cb = at(x, y + 100);
      ASSERT_THAT(cb, Rgb(ca.r, ca.g, ca.b, 0.001)) << x << "," << y;
    }
  EXPECT_GT(litPixels(f), 0u);
}

// Small pictures packed into shared pages draw exactly what their own textures draw, in fewer
// calls; draws the page cannot stand in for (repeat, coordinates past the edge, big pictures)
// still use the picture's own texture.
TEST_F(RenderTest, PackedPicturesDrawTheSamePictureInFewerCalls) {
  writePng(res("big.png"), 300, 20, [](int x, int) { return SDL_Color{static_cast<uint8_t>(x % 256), 80, 200, 255}; });
  writePng(res("stripes.png"), 4, 4, [](int x, int) { return x < 2 ? SDL_Color{255, 255, 255, 255} : SDL_Color{0, 0, 90, 255}; });
  auto build = [this] {
    for (auto& child : std::vector<DisplayPtr>(stage().root()->children()))
      if (child != stage().sceneLayer()) child->removeSelf();
    textures().clear();
    backdrop(0.3f, 0.3f, 0.3f);
    const char* paths[] = {"red.png", "green.png", "halves.png", "disc.png"};
    const BlendMode modes[] = {BlendMode::Normal, BlendMode::Add, BlendMode::Multiply, BlendMode::Screen};
    uint32_t seed = 99;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u, seed >> 8; };
    for (int i = 0; i < 120; ++i) {
      auto p = newImageRect(nullptr, paths[next() % 4], 10.0f + next() % 30, 10.0f + next() % 30);
      p->x = static_cast<float>(next() % 480);
      p->y = static_cast<float>(next() % 320);
      p->rotation = static_cast<float>(next() % 360);
      p->alpha = 0.4f + (next() % 60) / 100.0f;
      p->material.blend = modes[next() % 4];
    }
    // A sheet cell: the blue half only, sampled up to the line between the halves.
    auto cell = newImageRect(nullptr, "halves.png", 40, 40);
    cell->setTextureRect(0, 0, 8, 8);
    cell->x = 60;
    cell->y = 60;
    // Bent corners, a big picture, a repeating one and a mesh reaching past its picture.
    auto bent = newImageRect(nullptr, "disc.png", 60, 60);
    bent->x = 300;
    bent->y = 200;
    bent->corners[2][0] = 20;
    bent->corners[2][1] = 15;
    newImage(nullptr, "big.png")->y = 290;
    MeshData tiles;
    tiles.texture = "stripes.png";
    tiles.vertices = {{0, 0}, {0, 60}, {60, 60}, {60, 0}};
    tiles.uvs = {{0, 0}, {0, 3}, {3, 3}, {3, 0}};
    tiles.indices = {0, 1, 2, 0, 2, 3};
    tiles.x = 380;
    tiles.y = 20;
    auto repeated = newMesh(nullptr, tiles);
    repeated->texture->wrap = TextureWrap::Repeat;
    tiles.y = 100;
    tiles.texture = "green.png";
    newMesh(nullptr, tiles);  // clamped past the edge
  };
  Frame own, packed;
  {
    PackingOff unpacked;
    build();
    engine_->step();
    own = grab(r());
  }
  build();
  engine_->step();
  packed = grab(r());
  ASSERT_GT(litPixels(own), 0u);
  EXPECT_EQ(firstDifference(own, packed), "");
  EXPECT_LT(packed.drawCalls * 2, own.drawCalls) << packed.drawCalls << " packed, " << own.drawCalls << " apart";
}
