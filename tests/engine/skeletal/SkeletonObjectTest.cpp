#include <gtest/gtest.h>

#include "SkeletalFixture.h"
#include "core/Engine.h"
#include "skeletal/SkeletonObject.h"

using namespace eng;

namespace {

// Draws the skeleton's group the way the renderer walks the tree.
void drawTree(const DisplayObject& obj, DrawContext& ctx, const Affine& parent = {}, float alpha = 1) {
  if (obj.removed() || !obj.isVisible) return;
  Affine world = parent * obj.localTransform();
  float a = alpha * obj.alpha;
  if (!obj.isGroup()) {
    obj.draw(ctx, world, a);
    return;
  }
  for (const auto& c : static_cast<const Group&>(obj).children()) drawTree(*c, ctx, world, a);
}

}  // namespace

TEST(SkeletonObject, NothingDrawnBeforeTheFirstWorldTransformThenTheLastPoseStays) {
  Engine engine;
  auto data = skeltest::heroData();
  Skeleton s(data);
  skeltest::RecordingContext ctx;
  drawTree(*s.group, ctx);
  EXPECT_TRUE(ctx.calls.empty());

  s.updateWorldTransform();
  drawTree(*s.group, ctx);
  ASSERT_EQ(ctx.calls.size(), 1u);  // one texture, one tint, one blend: one batch
  EXPECT_EQ(ctx.calls[0].vertices.size(), 12u);
  EXPECT_EQ(ctx.calls[0].indices.size(), 18u);
  EXPECT_EQ(ctx.calls[0].texture, data->atlas->page(0).texture.get());

  // Moving bones without a new world transform leaves the drawing as it was.
  s.findBone("body")->rotation = 0;
  ctx.calls.clear();
  drawTree(*s.group, ctx);
  ASSERT_EQ(ctx.calls.size(), 1u);
  EXPECT_NEAR(ctx.calls[0].vertices[0].x, 0, 1e-3);  // cape's first vertex still at (0, 40)
  EXPECT_NEAR(ctx.calls[0].vertices[0].y, 40, 1e-3);
}

TEST(SkeletonObject, BatchesSplitOnTintAndBlendAndFlushSeesEach) {
  Engine engine;
  auto data = skeltest::heroData();
  data->findSlot("head")->blend = BlendMode::Add;
  Skeleton s(data);
  s.findSlot("body")->color = {1, 0.5f, 0.5f, 1};
  std::vector<std::pair<BlendMode, Color>> seen;
  bool backlight = true;
  s.group->flush = [&](SkeletonBatch& b) {
    seen.push_back({b.blend, b.tint});
    if (backlight) {
      b.material.effect = FillEffect::Exposure;
      b.material.effectAmount = 0.4f;
    }
  };
  s.updateWorldTransform();
  ASSERT_EQ(seen.size(), 3u);  // cape | tinted body | additive head
  EXPECT_EQ(seen[0].first, BlendMode::Normal);
  EXPECT_EQ(seen[1].second, (Color{1, 0.5f, 0.5f, 1}));
  EXPECT_EQ(seen[2].first, BlendMode::Add);
  ASSERT_NE(s.group->mesh, nullptr);
  EXPECT_EQ(s.group->mesh->blend, BlendMode::Add);

  skeltest::RecordingContext ctx;
  drawTree(*s.group, ctx);
  ASSERT_EQ(ctx.calls.size(), 3u);
  EXPECT_EQ(ctx.calls[2].material.blend, BlendMode::Add);
  EXPECT_EQ(ctx.calls[1].material.effect, FillEffect::Exposure);
  EXPECT_EQ(ctx.calls[1].vertices[0].g, 128);

  // The effect is set anew on each redraw: cleared flag, plain batches.
  backlight = false;
  s.updateWorldTransform();
  ctx.calls.clear();
  drawTree(*s.group, ctx);
  for (const auto& c : ctx.calls) EXPECT_EQ(c.material.effect, FillEffect::None);
}

TEST(SkeletonObject, GroupPropertiesApplyToTheDrawing) {
  Engine engine;
  auto data = skeltest::heroData();
  Skeleton s(data);
  s.setFlipY(true);
  s.updateWorldTransform();
  auto parent = make<Group>(nullptr);
  parent->insert(s.group);
  s.group->x = 100;
  s.group->y = 200;
  s.group->xScale = -1;  // mirrored
  s.group->alpha = 0.5f;
  s.group->fill = {0.3f, 0.3f, 0.3f, 1};
  skeltest::RecordingContext ctx;
  drawTree(*parent, ctx);
  ASSERT_EQ(ctx.calls.size(), 1u);
  const Vertex& v2 = ctx.calls[0].vertices[3];  // cape's last vertex: (10, -60) in the group
  EXPECT_NEAR(v2.x, 90, 1e-3);
  EXPECT_NEAR(v2.y, 140, 1e-3);
  EXPECT_EQ(v2.a, 128);
  EXPECT_EQ(v2.r, 77);
  // Bounds follow the drawing, so the group can be hit and measured.
  Bounds b = s.group->drawing()->localBounds();
  EXPECT_NEAR(b.yMin, -98, 1e-2);  // the head bone at -90 plus the trimmed head picture

  s.group->isVisible = false;
  ctx.calls.clear();
  drawTree(*parent, ctx);
  EXPECT_TRUE(ctx.calls.empty());
}
