/*
 * Draws a triangle mesh by moving its vertices to world space on the CPU and handing them to the
 * draw context with one tint for all.
 */
#include "render/Mesh.h"

#include "render/Geometry.h"

namespace eng {

Mesh::Mesh(TexturePtr tex, std::vector<Vec2> v, std::vector<Vec2> uv, std::vector<uint16_t> idx)
    : texture(std::move(tex)), vertices(std::move(v)), uvs(std::move(uv)), indices(std::move(idx)) {}

// An index out of range is ignored; the array never grows here.
void Mesh::setVertex(int i, float vx, float vy) {
  if (i >= 0 && i < static_cast<int>(vertices.size())) vertices[i] = {vx, vy};
}

void Mesh::setUv(int i, float u, float v) {
  if (i >= 0 && i < static_cast<int>(uvs.size())) uvs[i] = {u, v};
}

Bounds Mesh::localBounds() const {
  Bounds b;
  for (auto& p : vertices) b.add(p);
  return b;
}

void Mesh::draw(DrawContext& ctx, const Affine& world, float alpha) const {
  Rgba8 c = toRgba8(fill, alpha);
  // Indices are 16 bits wide, so a larger mesh is not drawn at all.
  if (c.a == 0 || vertices.empty() || vertices.size() > 65535) return;
  thread_local std::vector<Vertex> out;
  // Kept between calls to reuse its memory, hence the clear.
  out.clear();
  for (size_t i = 0; i < vertices.size(); ++i) {
    Vec2 w = world.apply(vertices[i]);
    // A vertex without a uv takes (0, 0).
    Vec2 uv = i < uvs.size() ? uvs[i] : Vec2{0, 0};
    out.push_back({w.x, w.y, uv.x, uv.y, c.r, c.g, c.b, c.a});
  }
  ctx.triangles(texture.get(), out.data(), static_cast<int>(out.size()), indices.empty() ? nullptr : indices.data(),
                static_cast<int>(indices.size()), material);
}

}  // namespace eng
