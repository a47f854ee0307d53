#pragma once
// Vector shapes: rect, rounded rect and circle, each with a fill (the `fill` colour) and an
// optional stroke centred on the outline. Line: an open polyline.
#include <vector>

#include "core/Display.h"

namespace eng {

class Shape : public DisplayObject {
 public:
  float strokeWidth = 0;
  Color strokeColor{1, 1, 1, 1};
  void setFillColor(float r, float g, float b, float a = 1) { fill = {r, g, b, a}; }
  void setStrokeColor(float r, float g, float b, float a = 1) { strokeColor = {r, g, b, a}; }

 protected:
  void drawOutline(DrawContext& ctx, const Affine& world, float alpha, const std::vector<Vec2>& outline) const;
};

class Rect : public Shape {
 public:
  Rect(float width, float height) : w(width), h(height) {}
  float w, h;
  Bounds localBounds() const override;
  float* widthField() override { return &w; }
  float* heightField() override { return &h; }
  void draw(DrawContext& ctx, const Affine& world, float alpha) const override;
};

class RoundedRect : public Shape {
 public:
  RoundedRect(float width, float height, float radius) : w(width), h(height), cornerRadius(radius) {}
  float w, h, cornerRadius;
  Bounds localBounds() const override;
  float* widthField() override { return &w; }
  float* heightField() override { return &h; }
  void draw(DrawContext& ctx, const Affine& world, float alpha) const override;
};

class Circle : public Shape {
 public:
  explicit Circle(float r) : radius(r) {}
  float radius;
  Bounds localBounds() const override;
  bool hitTest(Vec2 contentPoint) const override;  // as a disc
  void draw(DrawContext& ctx, const Affine& world, float alpha) const override;

 private:
  Vec2 centre() const { return {(0.5f - anchorX) * 2 * radius, (0.5f - anchorY) * 2 * radius}; }
};

// Points are in the line's own space; the line's x, y is its first point when made by newLine.
// Drawn in strokeColor (times the fill tint); anchors do not apply.
class Line : public DisplayObject {
 public:
  std::vector<Vec2> points;
  float strokeWidth = 1;
  Color strokeColor{1, 1, 1, 1};
  void setStrokeColor(float r, float g, float b, float a = 1) { strokeColor = {r, g, b, a}; }
  // Adds a point given in the same space as the points the line was made from.
  void append(float px, float py) { points.push_back({px - origin.x, py - origin.y}); }
  Vec2 origin;  // subtracted from appended points (the first point given to newLine)
  Bounds localBounds() const override;
  void draw(DrawContext& ctx, const Affine& world, float alpha) const override;
};

}  // namespace eng
