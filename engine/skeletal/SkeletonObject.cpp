/*
 * Builds a skeleton's drawing as triangle batches in local space and later turns them into
 * world-space triangles for the renderer. A rebuild runs beginDrawing, then batchFor ahead of each
 * piece's vertices, then endDrawing. used_ counts the batches this rebuild has filled; slots past
 * it are leftovers that get reused together with their buffers. A batch is flushed once it is
 * complete: when batchFor starts the next one, or in endDrawing for the last.
 */
#include "skeletal/SkeletonObject.h"

#include <algorithm>
#include <cmath>

namespace eng {

bool SkeletonDrawing::hitTest(Vec2 contentPoint) const {
  if (!drawn) return false;
  Vec2 p = contentToLocal(contentPoint);
  return bounds.contains(p);
}

void SkeletonDrawing::draw(DrawContext& ctx, const Affine& world, float alpha) const {
  if (!drawn) return;
  float fr = fill.r, fg = fill.g, fb = fill.b;
  if (const DisplayObject* g = parent()) {
    fr *= g->fill.r;
    fg *= g->fill.g;
    fb *= g->fill.b;
  }
  for (const auto& batch : batches) {
    if (batch.vertices.empty()) continue;
    // The scratch buffer keeps its capacity between batches and frames; the stored vertices stay
    // local, so the same drawing can be emitted again under another transform.
    scratch_.resize(batch.vertices.size());
    for (size_t i = 0; i < batch.vertices.size(); ++i) {
      const Vertex& v = batch.vertices[i];
      Vec2 p = world.apply({v.x, v.y});
      scratch_[i] = {p.x, p.y, v.u, v.v,
                     static_cast<uint8_t>(std::lround(v.r * fr)),
                     static_cast<uint8_t>(std::lround(v.g * fg)),
                     static_cast<uint8_t>(std::lround(v.b * fb)),
                     static_cast<uint8_t>(std::lround(v.a * std::clamp(alpha, 0.f, 1.f)))};
    }
    ctx.triangles(batch.texture.get(), scratch_.data(), static_cast<int>(scratch_.size()),
                  batch.indices.data(), static_cast<int>(batch.indices.size()), batch.material);
  }
}

SkeletonObject::SkeletonObject() {
  drawing_ = std::make_shared<SkeletonDrawing>();
  drawing_->name = "skeleton drawing";
  insert(drawing_);
}

void SkeletonObject::beginDrawing() {
  used_ = 0;
  mesh = nullptr;
  drawing_->bounds = Bounds{};
}

SkeletonBatch& SkeletonObject::batchFor(const TexturePtr& texture, const Color& tint, BlendMode blend, int addVertices) {
  auto& list = drawing_->batches;
  if (used_ > 0) {
    SkeletonBatch& cur = list[used_ - 1];
    // Indices are 16-bit, so a batch stops at 65535 vertices: with 65000 held, a piece of 600
    // opens a new batch even if texture, tint and blend match.
    if (cur.texture == texture && cur.tint == tint && cur.blend == blend &&
        cur.vertices.size() + static_cast<size_t>(addVertices) <= 65535)
      return cur;
    mesh = &cur;
    if (flush) flush(cur);
  }
  // Growing the vector can relocate the batches, so a reference from an earlier batchFor call must
  // not be used after this one.
  if (used_ == list.size()) list.emplace_back();
  mesh = nullptr;  // the vector may have moved
  SkeletonBatch& b = list[used_++];
  b.texture = texture;
  b.tint = tint;
  b.blend = blend;
  b.material = Material{};
  b.material.blend = blend;
  b.group = this;
  b.vertices.clear();
  b.indices.clear();
  return b;
}

void SkeletonObject::endDrawing() {
  auto& list = drawing_->batches;
  if (used_ > 0) {
    mesh = &list[used_ - 1];
    if (flush) flush(list[used_ - 1]);
  }
  // Drops batches left from a longer previous drawing. This only ever shrinks the list, so mesh
  // stays valid.
  list.resize(used_);
  Bounds bounds;
  for (const auto& b : list)
    for (const auto& v : b.vertices) bounds.add(Vec2{v.x, v.y});
  drawing_->bounds = bounds;
  drawing_->drawn = true;
}

}  // namespace eng
