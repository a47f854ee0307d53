/*
 * Draws one textured, tinted quad whose corners can be pulled out of shape. The anchor and size
 * give a rectangle, the corner offsets are added to it, and the result goes to drawQuad() with the
 * texture coordinates of the chosen sub-rectangle.
 */
#include "render/Image.h"

#include "render/Geometry.h"

namespace eng {

Image::Image(TexturePtr t) : texture(std::move(t)) {
  if (texture) {
    w = static_cast<float>(texture->width);
    h = static_cast<float>(texture->height);
  }
}

Image::Image(TexturePtr t, float width, float height) : texture(std::move(t)), w(width), h(height) {}

void Image::setTextureRect(float x, float y, float width, float height) {
  sub_[0] = x;
  sub_[1] = y;
  sub_[2] = width;
  sub_[3] = height;
}

// Uses the same corner arithmetic as draw(), offsets included; change both together or the bounds
// stop matching the picture.
Bounds Image::localBounds() const {
  Bounds b;
  float x0 = -anchorX * w, y0 = -anchorY * h;
  Vec2 p[4] = {{x0, y0}, {x0, y0 + h}, {x0 + w, y0 + h}, {x0 + w, y0}};
  for (int i = 0; i < 4; ++i) b.add(Vec2{p[i].x + corners[i][0], p[i].y + corners[i][1]});
  return b;
}

// Null for an index outside 0..3 or an axis outside 0 (x) and 1 (y).
float* Image::quadCorner(int index, int axis) {
  if (index < 0 || index > 3 || axis < 0 || axis > 1) return nullptr;
  return &corners[index][axis];
}

void Image::draw(DrawContext& ctx, const Affine& world, float alpha) const {
  Rgba8 c = toRgba8(fill, alpha);
  if (c.a == 0) return;
  float x0 = -anchorX * w, y0 = -anchorY * h;
  Vec2 p[4] = {{x0, y0}, {x0, y0 + h}, {x0 + w, y0 + h}, {x0 + w, y0}};
  for (int i = 0; i < 4; ++i) {
    p[i].x += corners[i][0];
    p[i].y += corners[i][1];
  }
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  // Pixels become 0..1 coordinates: x 64 and width 32 in a 256 pixel wide texture give u 0.25 to
  // 0.375.
  if (texture && sub_[2] > 0 && sub_[3] > 0 && texture->width > 0 && texture->height > 0) {
    u0 = sub_[0] / texture->width;
    v0 = sub_[1] / texture->height;
    u1 = (sub_[0] + sub_[2]) / texture->width;
    v1 = (sub_[1] + sub_[3]) / texture->height;
  }
  drawQuad(ctx, texture.get(), material, world, p, u0, v0, u1, v1, c);
}

void setFillColor(DisplayObject& obj, float r, float g, float b, float a) { obj.fill = {r, g, b, a}; }

}  // namespace eng
