// The batcher's fast paths (no perspective division, one-colour triangles' colour passed flat,
// opaque batches unblended) must draw the very frame the plain way draws (unqualified shaders,
// every batch blended): each scene is drawn both ways and the frames are compared byte for
// byte, alpha included.
#include <GLES3/gl3.h>

#include "RenderFixture.h"
#include "render/GlBatch.h"
#include "render/Geometry.h"

using namespace eng;
using namespace rendertest;

namespace {

// Reads back the rectangle the viewport covers, four bytes per pixel with the bottom row first.
// Two grabs can be compared byte for byte only while the viewport stays the same between them.
std::vector<uint8_t> grabFrame() {
  GLint vp[4] = {};
  glGetIntegerv(GL_VIEWPORT, vp);
  std::vector<uint8_t> rgba(static_cast<size_t>(vp[2]) * vp[3] * 4);
  // Rows are packed without padding, which is the size the vector was given.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, vp[2], vp[3], GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return rgba;
}

// A quad per corner colour list: one colour for all four corners makes one-colour triangles,
// four different colours a gradient.
class ColouredQuads : public DisplayObject {
 public:
  struct Quad {
    float x, y, size;
    Rgba8 corners[4];
  };
  // All quads of one object go out in a single draw call, so neighbouring triangles in it may
  // differ in colour.
  std::vector<Quad> quads;
  // Corners run top-left, bottom-left, bottom-right, top-right, and are moved to world space here.
  // The object's alpha is ignored; only the alpha in the corner colours counts.
  void draw(DrawContext& ctx, const Affine& world, float) const override {
    std::vector<Vertex> v;
    std::vector<uint16_t> idx;
    for (const Quad& q : quads) {
      const float px[4][2] = {{q.x, q.y}, {q.x, q.y + q.size}, {q.x + q.size, q.y + q.size}, {q.x + q.size, q.y}};
      // Indices count from the quad's own first vertex: the second quad starts at 4 and gets 4, 5,
      // 6, 6, 7, 4. Being 16 bits wide, they allow at most 65536 vertices in one object.
      auto base = static_cast<uint16_t>(v.size());
      for (int i = 0; i < 4; ++i) {
        Vec2 p = world.apply({px[i][0], px[i][1]});
        const Rgba8& c = q.corners[i];
        // u is 1 on the right-hand corners 2 and 3, v is 1 on the bottom corners 1 and 2.
        v.push_back({p.x, p.y, i >= 2 ? 1.0f : 0.0f, i == 1 || i == 2 ? 1.0f : 0.0f, c.r, c.g, c.b, c.a});
      }
      for (uint16_t o : {0, 1, 2, 2, 3, 0}) idx.push_back(static_cast<uint16_t>(base + o));
    }
    ctx.triangles(nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()), material);
  }
};

ImagePtr pic(const char* path, float x, float y, float size, float rotation) {
  auto p = newImageRect(nullptr, path, size, size);
  p->x = x;
  p->y = y;
  p->rotation = rotation;
  return p;
}

// The switch is global to GlBatch, so the destructor turns it on again however the scope is left.
// It sets true rather than the earlier value, so an inner guard would end an outer one's effect.
struct FastPathsOff {
  FastPathsOff() { GlBatch::setFastPaths(false); }
  ~FastPathsOff() { GlBatch::setFastPaths(true); }
};

}  // namespace

// Each scene is built once and stepped twice, first with the fast paths off and then on. Nothing
// in the scenes is animated, so the two frames differ only in the way they are drawn.
TEST_F(RenderTest, FastPathsDrawTheFrameOfThePlainWay) {
  const Rgba8 teal{20, 160, 150, 200}, amber{230, 150, 20, 255};
  struct Scene {
    const char* name;
    std::function<void()> build;
  };
  const Scene scenes[] = {
      {"rotated, scaled, tinted pictures with alpha, added and multiplied over each other",
       [] {
         const char* paths[] = {"disc.png", "halves.png", "red.png"};
         const BlendMode modes[] = {BlendMode::Normal, BlendMode::Add, BlendMode::Multiply, BlendMode::Screen};
         // Remainders scatter the pictures the same way on every run. Three pictures against four
         // blend modes give all 12 pairs, each twice.
         for (int i = 0; i < 24; ++i) {
           auto p = newImageRect(nullptr, paths[i % 3], 30.0f + (i * 7) % 40, 30.0f + (i * 11) % 40);
           p->x = 40.0f + (i * 37) % 400;
           p->y = 40.0f + (i * 53) % 240;
           p->rotation = static_cast<float>(i * 29 % 360);
           p->alpha = 0.35f + (i % 5) * 0.15f;
           p->fill = {1, 0.3f + (i % 4) * 0.2f, 0.8f, 1};
           p->material.blend = modes[i % 4];
         }
       }},
      {"pictures in textures of their own at full alpha: opaque ones over translucent ones, and one with a "
       "transparent margin alone",
       [this] {
         // Pictures are loaded as the scene is built, so the guard need only last until the end of
         // this lambda. The cache is emptied after it, so that pictures loaded by the scene before
         // come in again unpacked.
         PackingOff unpacked;
         textures().clear();
         pic("disc.png", 60, 60, 60, 0);
         for (int i = 0; i < 6; ++i) {
           pic("green.png", 160.0f + i * 50, 80, 40, 0)->alpha = 0.5f;
           pic(i % 2 ? "red.png" : "halves.png", 170.0f + i * 50, 90, 36, i * 23.0f);
         }
         pic("red.png", 200, 220, 50, 45)->material.blend = BlendMode::Multiply;
         auto tiled = pic("halves.png", 360, 240, 80, 30);
         // The texture rectangle runs from -8 to 32 on a picture 16 wide, two and a half widths,
         // so it needs a repeating texture.
         tiled->texture->wrap = TextureWrap::Repeat;
         tiled->setTextureRect(-8, 0, 40, 8);
       }},
      {"exposure and brightness over a tinted picture",
       [] {
         auto a = newImageRect(nullptr, "halves.png", 120, 60);
         a->x = 120;
         a->y = 120;
         a->rotation = 17;
         a->fill = {0.6f, 0.8f, 1, 0.9f};
         a->material.effect = FillEffect::Exposure;
         a->material.effectAmount = 0.7f;
         auto b = newImageRect(nullptr, "disc.png", 90, 90);
         b->x = 300;
         b->y = 170;
         b->rotation = 41;
         b->alpha = 0.6f;
         b->material.effect = FillEffect::Brightness;
         b->material.effectAmount = -0.3f;
       }},
      {"a masked group of pictures",
       [] {
         auto g = newGroup(nullptr);
         g->x = 240;
         g->y = 160;
         g->rotation = 12;
         // The disc's radius of 14 grows to 70 at scale 5. The outermost pictures sit at x -75 and
         // 75, so the mask's edge cuts through the row.
         g->mask = std::make_shared<Group::Mask>(Group::Mask{"disc.png", 0, 0, 5, 5});
         for (int i = 0; i < 6; ++i) {
           auto p = newImageRect(g, i % 2 ? "red.png" : "halves.png", 40, 40);
           p->x = -75.0f + i * 30;
           p->y = (i % 3) * 25 - 25.0f;
           p->rotation = i * 15.0f;
           p->alpha = 0.8f;
         }
       }},
      {"one-colour quads of different colours in one draw, and a gradient drawn after them",
       [teal, amber] {
         auto quads = make<ColouredQuads>(static_cast<Group*>(nullptr));
         quads->quads = {{40, 40, 80, {teal, teal, teal, teal}}, {150, 60, 70, {amber, amber, amber, amber}}};
         auto gradient = make<ColouredQuads>(static_cast<Group*>(nullptr));
         gradient->quads = {{260, 50, 150, {teal, amber, {250, 250, 250, 90}, {10, 20, 200, 255}}}};
         gradient->rotation = 9;
       }},
      {"texts over a picture",
       [] {
         auto p = newImageRect(nullptr, "halves.png", 200, 100);
         p->x = 240;
         p->y = 160;
         p->rotation = -8;
         auto t = newText(nullptr, TextOptions{"Zażółć gęślą jaźń", 240, 150, 0, "", 26});
         t->fill = {1, 0.9f, 0.4f, 0.85f};
         t->rotation = 5;
       }},
  };
  for (const auto& s : scenes) {
    // Walks a copy of the child list, because removeSelf changes the list itself. The scene layer
    // must stay.
    for (auto& child : std::vector<DisplayPtr>(stage().root()->children()))
      if (child != stage().sceneLayer()) child->removeSelf();
    // Multiply over black would stay black and hide a difference, so every scene gets a lighter
    // ground.
    backdrop(0.25f, 0.3f, 0.35f);
    s.build();
    std::vector<uint8_t> reference;
    {
      // The guard ends with this block, so the step after it runs with the fast paths on again.
      FastPathsOff off;
      engine_->step();
      reference = grabFrame();
    }
    engine_->step();
    std::vector<uint8_t> lean = grabFrame();
    ASSERT_EQ(lean.size(), reference.size()) << s.name;
    // The first differing byte starts at the frame's size, an index no byte has. In a frame 960
    // wide, byte 3846 is the blue of pixel 961: the second row from the bottom, column 1.
    size_t differing = 0, first = lean.size();
    for (size_t i = 0; i < lean.size(); ++i)
      if (lean[i] != reference[i]) {
        ++differing;
        first = std::min(first, i);
      }
    EXPECT_EQ(differing, 0u) << s.name << ": first at byte " << first;
  }
}
