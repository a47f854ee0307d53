/*
 * Turns quads, polygons, outlines and polylines into triangles in a TriangleList. Points come in
 * local space and pass through the world matrix as each vertex is written, so widths and normals
 * are worked out locally and scale with the object. The add functions append, so several shapes
 * can share a list before it is emitted; drawQuad fills and emits one at once. The outline
 * functions supply points for fills and rings.
 */
#include "render/Geometry.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Clamped first, since a value above 1 would not fit in a byte; 0.5 becomes 127.5 and rounds to
// 128.
uint8_t to8(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

Vertex vert(const Affine& m, Vec2 p, float u, float v, Rgba8 c) {
  Vec2 w = m.apply(p);
  return Vertex{w.x, w.y, u, v, c.r, c.g, c.b, c.a};
}

// Index of the next vertex, so it must be read before a shape pushes its own.
uint16_t base(const TriangleList& out) { return static_cast<uint16_t>(out.vertices.size()); }

Vec2 lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

void addTri(TriangleList& out, int a, int b, int c) {
  out.indices.push_back(static_cast<uint16_t>(a));
  out.indices.push_back(static_cast<uint16_t>(b));
  out.indices.push_back(static_cast<uint16_t>(c));
}

// Emits an extra list when this one would outgrow 16-bit indices.
bool roomFor(const TriangleList& out, size_t n) { return out.vertices.size() + n < 65535; }

}  // namespace

Rgba8 toRgba8(const Color& c, float alpha) { return {to8(c.r), to8(c.g), to8(c.b), to8(c.a * alpha)}; }

void addQuad(TriangleList& out, const Affine& world, const Vec2 p[4], float u0, float v0, float u1, float v1,
             Rgba8 c) {
  // In a parallelogram the diagonals share their midpoint, so p0 + p2 equals p1 + p3 and both
  // differences are zero.
  float dx = p[0].x + p[2].x - p[1].x - p[3].x, dy = p[0].y + p[2].y - p[1].y - p[3].y;
  bool flat = std::fabs(dx) < 1e-3f && std::fabs(dy) < 1e-3f;
  int n = flat ? 1 : 8;
  // A flat quad needs 4 vertices and a distorted one 81. Indices have 16 bits, so a shape that
  // would take the list to 65535 vertices adds nothing.
  if (!roomFor(out, (n + 1) * (n + 1))) return;
  int b = base(out);
  for (int j = 0; j <= n; ++j) {
    float t = static_cast<float>(j) / n;
    Vec2 left = lerp(p[0], p[1], t), right = lerp(p[3], p[2], t);
    for (int i = 0; i <= n; ++i) {
      float s = static_cast<float>(i) / n;
      out.vertices.push_back(vert(world, lerp(left, right, s), u0 + (u1 - u0) * s, v0 + (v1 - v0) * t, c));
    }
  }
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      // a is the cell's corner in row j and d the one below it in the next row, n + 1 vertices
      // further on.
      int a = b + j * (n + 1) + i, d = a + n + 1;
      addTri(out, a, d, a + 1);
      addTri(out, a + 1, d, d + 1);
    }
}

void drawQuad(DrawContext& ctx, const Texture* tex, const Material& m, const Affine& world, const Vec2 p[4],
              float u0, float v0, float u1, float v1, Rgba8 c) {
  thread_local TriangleList t;  // reused: one quad per picture per frame adds up
  t.clear();
  addQuad(t, world, p, u0, v0, u1, v1, c);
  t.emit(ctx, tex, m);
}

void addConvexFill(TriangleList& out, const Affine& world, const std::vector<Vec2>& pts, Rgba8 c) {
  if (pts.size() < 3 || !roomFor(out, pts.size())) return;
  int b = base(out);
  for (auto& p : pts) out.vertices.push_back(vert(world, p, 0, 0, c));
  // Each triangle starts at the first point, which covers the shape correctly just when it is
  // convex.
  for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) addTri(out, b, b + i, b + i + 1);
}

void addRing(TriangleList& out, const Affine& world, const std::vector<Vec2>& pts, float w, Rgba8 c) {
  size_t n = pts.size();
  if (n < 3 || w <= 0 || !roomFor(out, 2 * n)) return;
  float area = 0;
  for (size_t i = 0; i < n; ++i) {
    const Vec2 &a = pts[i], &b = pts[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  // The sign of the area tells which way the points run, so callers may pass either direction.
  float side = area >= 0 ? 1.0f : -1.0f;  // makes the normals point outward
  int b0 = base(out);
  for (size_t i = 0; i < n; ++i) {
    const Vec2 &prev = pts[(i + n - 1) % n], &cur = pts[i], &next = pts[(i + 1) % n];
    auto normal = [&](Vec2 a, Vec2 b) {
      float ex = b.x - a.x, ey = b.y - a.y, len = std::hypot(ex, ey);
      if (len < 1e-6f) return Vec2{0, 0};
      return Vec2{ey / len * side, -ex / len * side};
    };
    Vec2 n1 = normal(prev, cur), n2 = normal(cur, next);
    Vec2 nm{n1.x + n2.x, n1.y + n2.y};
    float len = std::hypot(nm.x, nm.y);
    // The two normals cancel where the outline turns straight back, or both are zero at repeated
    // points; one edge's normal then stands in.
    if (len < 1e-6f) nm = n1.x == 0 && n1.y == 0 ? n2 : n1;
    else {
      nm = {nm.x / len, nm.y / len};
      // Dividing by the cosine of half the turn keeps the edges w wide: a right angle gives 0.707,
      // so the corner reaches 1.41 half widths out. The floor of 0.25 limits a sharp corner to 4
      // half widths.
      float cosHalf = std::max(0.25f, nm.x * n1.x + nm.y * n1.y);
      nm = {nm.x / cosHalf, nm.y / cosHalf};
    }
    float h = w / 2;
    out.vertices.push_back(vert(world, {cur.x + nm.x * h, cur.y + nm.y * h}, 0, 0, c));
    out.vertices.push_back(vert(world, {cur.x - nm.x * h, cur.y - nm.y * h}, 0, 0, c));
  }
  for (size_t i = 0; i < n; ++i) {
    // Each point has an outer and then an inner vertex; the modulo joins the last pair to the
    // first.
    int a = b0 + static_cast<int>(2 * i), d = b0 + static_cast<int>(2 * ((i + 1) % n));
    addTri(out, a, a + 1, d);
    addTri(out, a + 1, d + 1, d);
  }
}

void addPolyline(TriangleList& out, const Affine& world, const std::vector<Vec2>& pts, float w, Rgba8 c) {
  if (pts.size() < 2 || w <= 0) return;
  float h = w / 2;
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    Vec2 a = pts[i], b = pts[i + 1];
    float ex = b.x - a.x, ey = b.y - a.y, len = std::hypot(ex, ey);
    // A segment without length has no direction to take a normal from.
    if (len < 1e-6f || !roomFor(out, 4)) continue;
    // The normal already holds half the width. Each segment is a quad of its own with square ends,
    // and the discs below fill the gaps at inner points.
    Vec2 nrm{-ey / len * h, ex / len * h};
    int b0 = base(out);
    out.vertices.push_back(vert(world, {a.x + nrm.x, a.y + nrm.y}, 0, 0, c));
    out.vertices.push_back(vert(world, {a.x - nrm.x, a.y - nrm.y}, 0, 0, c));
    out.vertices.push_back(vert(world, {b.x - nrm.x, b.y - nrm.y}, 0, 0, c));
    out.vertices.push_back(vert(world, {b.x + nrm.x, b.y + nrm.y}, 0, 0, c));
    addTri(out, b0, b0 + 1, b0 + 2);
    addTri(out, b0, b0 + 2, b0 + 3);
  }
  // Round joins so bends show no notches.
  if (w > 1.5f)
    for (size_t i = 1; i + 1 < pts.size(); ++i) addConvexFill(out, world, circleOutline(pts[i].x, pts[i].y, h), c);
}

std::vector<Vec2> roundedRectOutline(float x0, float y0, float x1, float y1, float r) {
  // Half the shorter side is the limit, where the corner arcs meet. Needs x0 <= x1 and y0 <= y1,
  // or the clamp has no valid range.
  r = std::clamp(r, 0.0f, std::min(x1 - x0, y1 - y0) / 2);
  // These corners run the opposite way to the rounded ones below; addRing copes because it reads
  // the direction from the area.
  if (r <= 0) return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
  // A radius of 10 gives 9 steps per corner, so 10 points; from 40 on it stays at 24 steps.
  int seg = std::clamp(static_cast<int>(r / 2) + 4, 4, 24);
  std::vector<Vec2> out;
  // Corners clockwise on screen (y down): top-left, top-right, bottom-right, bottom-left.
  struct C { float cx, cy, a0; } corners[4] = {
      {x0 + r, y0 + r, kPi}, {x1 - r, y0 + r, 1.5f * kPi}, {x1 - r, y1 - r, 0}, {x0 + r, y1 - r, 0.5f * kPi}};
  for (auto& cn : corners)
    for (int i = 0; i <= seg; ++i) {
      float a = cn.a0 + 0.5f * kPi * i / seg;
      out.push_back({cn.cx + std::cos(a) * r, cn.cy + std::sin(a) * r});
    }
  return out;
}

std::vector<Vec2> circleOutline(float cx, float cy, float r) {
  // One step more per unit of radius: 10 gives 26 points, and 112 or more gives 128. The first
  // point is not repeated at the end.
  int seg = std::clamp(static_cast<int>(r) + 16, 16, 128);
  std::vector<Vec2> out;
  out.reserve(seg);
  for (int i = 0; i < seg; ++i) {
    float a = 2 * kPi * i / seg;
    out.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
  }
  return out;
}

}  // namespace eng
