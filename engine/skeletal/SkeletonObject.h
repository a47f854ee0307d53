#pragma once
// The display binding of a skeleton: a group that holds the drawing of its skeleton.
//
// Each Skeleton::updateWorldTransform throws the previous drawing away and rebuilds it in
// draw order as batches of triangles, one for each run of attachments that share texture,
// tint and blend mode. `flush` is called once per batch as it is made; it may change the
// batch's material (the highlight puts the exposure effect on it). Nothing is drawn before
// the first world transform; the last drawing stays when updates stop. Position, scale,
// mirroring (negative xScale), alpha, visibility and tweens apply through the group's normal
// display properties; the drawing lives in the group's local space.
#include <functional>
#include <memory>
#include <vector>

#include "core/Display.h"

namespace eng {

class SkeletonObject;

struct SkeletonBatch {
  TexturePtr texture;
  std::vector<Vertex> vertices;  // group-local positions, colour = the batch's tint
  std::vector<uint16_t> indices;
  Color tint;
  BlendMode blend = BlendMode::Normal;
  Material material;  // drawn with this; starts as {blend}
  SkeletonObject* group = nullptr;
};

// The leaf inside a SkeletonObject that emits the batches.
class SkeletonDrawing : public DisplayObject {
 public:
  std::vector<SkeletonBatch> batches;
  bool drawn = false;  // set once the skeleton has been posed
  Bounds bounds;
  Bounds localBounds() const override { return bounds; }
  bool hitTest(Vec2 contentPoint) const override;
  void draw(DrawContext& ctx, const Affine& world, float alpha) const override;

 private:
  mutable std::vector<Vertex> scratch_;
};

class SkeletonObject : public Group {
 public:
  SkeletonObject();
  using Flush = std::function<void(SkeletonBatch&)>;
  // Called once per batch while the drawing is rebuilt; empty by default. Keep the old value
  // and call it from a new one to chain behaviour.
  Flush flush;
  // The batch flushed last (the "mesh" just drawn), null before the first.
  SkeletonBatch* mesh = nullptr;

  const std::shared_ptr<SkeletonDrawing>& drawing() const { return drawing_; }
  const std::vector<SkeletonBatch>& batches() const { return drawing_->batches; }
  // Starts a new drawing; used by Skeleton.
  void beginDrawing();
  SkeletonBatch& batchFor(const TexturePtr& texture, const Color& tint, BlendMode blend, int addVertices);
  void endDrawing();

 private:
  std::shared_ptr<SkeletonDrawing> drawing_;
  size_t used_ = 0;
};

}  // namespace eng
