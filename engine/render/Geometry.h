#pragma once
// Helpers the leaves use to turn shapes into world-space triangles.
#include <cstdint>
#include <vector>

#include "core/Draw.h"

namespace eng {

struct Rgba8 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
};
// Straight colour with `alpha` folded into a.
Rgba8 toRgba8(const Color& c, float alpha);

struct TriangleList {
  std::vector<Vertex> vertices;
  std::vector<uint16_t> indices;
  void clear() { vertices.clear(); indices.clear(); }
  void emit(DrawContext& ctx, const Texture* tex, const Material& m) const {
    if (!vertices.empty())
      ctx.triangles(tex, vertices.data(), static_cast<int>(vertices.size()),
                    indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()), m);
  }
};

// A textured quad with local corners p[0..3] (top-left, bottom-left, bottom-right, top-right)
// and uv rectangle (u0,v0)-(u1,v1). Distorted quads (not a parallelogram) are split into a
// grid so the picture bends smoothly instead of folding along one diagonal.
void addQuad(TriangleList& out, const Affine& world, const Vec2 p[4], float u0, float v0, float u1,
             float v1, Rgba8 c);
// Convex polygon fill (fan) of local points.
void addConvexFill(TriangleList& out, const Affine& world, const std::vector<Vec2>& pts, Rgba8 c);
// Closed outline of width w centred on the local points' edges.
void addRing(TriangleList& out, const Affine& world, const std::vector<Vec2>& pts, float w, Rgba8 c);
// Open polyline of width w with rounded joins.
void addPolyline(TriangleList& out, const Affine& world, const std::vector<Vec2>& pts, float w, Rgba8 c);
// Outline of a rounded rectangle (x0,y0)-(x1,y1); radius 0 gives the four corners.
std::vector<Vec2> roundedRectOutline(float x0, float y0, float x1, float y1, float radius);
std::vector<Vec2> circleOutline(float cx, float cy, float r);

// Writes a world-space quad straight into `ctx` (used for masks and images).
void drawQuad(DrawContext& ctx, const Texture* tex, const Material& m, const Affine& world, const Vec2 p[4],
              float u0, float v0, float u1, float v1, Rgba8 c);

}  // namespace eng
