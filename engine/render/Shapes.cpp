/*
 * Turns rectangles, circles and polylines into triangles and hands them to the draw context. Each
 * closed shape builds its outline in its own space, shifted by its anchors, and drawOutline fills
 * and strokes it; a line goes straight to addPolyline. Both paths build in one per-thread scratch
 * list, which has to be cleared before use and emitted before the next shape draws.
 */
#include "render/Shapes.h"

#include "render/Geometry.h"

namespace eng {
namespace {
// The box with its anchor point at 0,0: w 100 and ax 0.5 span -50 to 50.
Bounds anchored(float w, float h, float ax, float ay) {
  Bounds b;
  b.add(Vec2{-ax * w, -ay * h});
  b.add(Vec2{(1 - ax) * w, (1 - ay) * h});
  return b;
}

thread_local TriangleList g_scratch;
}  // namespace

// The fill goes in before the stroke, so the stroke covers the fill where they overlap. A part
// whose 8-bit alpha comes out as 0 is skipped.
void Shape::drawOutline(DrawContext& ctx, const Affine& world, float alpha, const std::vector<Vec2>& outline) const {
  g_scratch.clear();
  Rgba8 f = toRgba8(fill, alpha);
  if (f.a > 0) addConvexFill(g_scratch, world, outline, f);
  Rgba8 s = toRgba8(strokeColor, alpha);
  if (strokeWidth > 0 && s.a > 0) addRing(g_scratch, world, outline, strokeWidth, s);
  g_scratch.emit(ctx, nullptr, material);
}

Bounds Rect::localBounds() const { return anchored(w, h, anchorX, anchorY); }

void Rect::draw(DrawContext& ctx, const Affine& world, float alpha) const {
  float x0 = -anchorX * w, y0 = -anchorY * h;
  drawOutline(ctx, world, alpha, roundedRectOutline(x0, y0, x0 + w, y0 + h, 0));
}

Bounds RoundedRect::localBounds() const { return anchored(w, h, anchorX, anchorY); }

void RoundedRect::draw(DrawContext& ctx, const Affine& world, float alpha) const {
  float x0 = -anchorX * w, y0 = -anchorY * h;
  drawOutline(ctx, world, alpha, roundedRectOutline(x0, y0, x0 + w, y0 + h, cornerRadius));
}

Bounds Circle::localBounds() const { return anchored(2 * radius, 2 * radius, anchorX, anchorY); }

// Tests the disc with half the stroke added: radius 10 and strokeWidth 4 accept points up to 12
// from the centre.
bool Circle::hitTest(Vec2 p) const {
  Vec2 l = contentToLocal(p), c = centre();
  float dx = l.x - c.x, dy = l.y - c.y, r = radius + strokeWidth / 2;
  return dx * dx + dy * dy <= r * r;
}

void Circle::draw(DrawContext& ctx, const Affine& world, float alpha) const {
  Vec2 c = centre();
  drawOutline(ctx, world, alpha, circleOutline(c.x, c.y, radius));
}

Bounds Line::localBounds() const {
  Bounds b;
  for (auto& p : points) b.add(p);
  return b;
}

void Line::draw(DrawContext& ctx, const Affine& world, float alpha) const {
  Color c{strokeColor.r * fill.r, strokeColor.g * fill.g, strokeColor.b * fill.b, strokeColor.a * fill.a};
  Rgba8 rgba = toRgba8(c, alpha);
  if (rgba.a == 0) return;
  g_scratch.clear();
  addPolyline(g_scratch, world, points, strokeWidth, rgba);
  g_scratch.emit(ctx, nullptr, material);
}

}  // namespace eng
