/*
 * Small value types for 2D work: points, colours, growing bounds and affine transforms, with
 * angles taken in degrees.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace eng {

constexpr float kPi = 3.14159265358979323846f;
inline float degToRad(float d) { return d * kPi / 180.0f; }
inline float radToDeg(float r) { return r * 180.0f / kPi; }

struct Vec2 {
  float x = 0, y = 0;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

// Axis-aligned bounds in content units. Empty when xMin > xMax.
struct Bounds {
  // The defaults are inverted on purpose, so a new box is empty until a point is added.
  float xMin = 1, yMin = 1, xMax = 0, yMax = 0;
  bool empty() const { return xMin > xMax || yMin > yMax; }
  void add(Vec2 p) {
    // The first point replaces the defaults; taking the minimum with them would keep xMin at 1 for
    // a point at x = 5.
    if (empty()) { xMin = xMax = p.x; yMin = yMax = p.y; return; }
    xMin = std::min(xMin, p.x); xMax = std::max(xMax, p.x);
    yMin = std::min(yMin, p.y); yMax = std::max(yMax, p.y);
  }
  void add(const Bounds& b) {
    if (b.empty()) return;
    add(Vec2{b.xMin, b.yMin}); add(Vec2{b.xMax, b.yMax});
  }
  bool contains(Vec2 p) const { return !empty() && p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
  float width() const { return empty() ? 0 : xMax - xMin; }
  float height() const { return empty() ? 0 : yMax - yMin; }
};

// 2D affine transform: [a c tx; b d ty]. Maps local to parent: p' = M * p.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales first, then rotates, then moves.
  static Affine trs(float x, float y, float rotDeg, float sx, float sy) {
    float r = degToRad(rotDeg), cs = std::cos(r), sn = std::sin(r);
    return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
  }
  // The product applies o first and this transform second, so a parent goes on the left of its
  // child.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine inverse() const {
    float det = a * d - b * c;
    // A transform that flattens the plane has no inverse; the all-zero result sends every point to
    // (0, 0).
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
    float id = 1.0f / det;
    Affine r{d * id, -b * id, -c * id, a * id, 0, 0};
    // The translation is undone through the inverted linear part. For scale 2 and tx 10, a becomes
    // 0.5 and tx becomes -5, so 4 maps to 18 and back to 4.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
  }
};

}  // namespace eng
