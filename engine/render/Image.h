#pragma once
// A picture: natural size or a given size, a sub-rectangle of its texture (sheets), and four
// corner offsets for quad distortion (0 top-left, 1 bottom-left, 2 bottom-right, 3 top-right).
#include "core/Display.h"

namespace eng {

class Image : public DisplayObject {
 public:
  explicit Image(TexturePtr texture);
  Image(TexturePtr texture, float width, float height);

  TexturePtr texture;
  float w = 0, h = 0;          // size in content units
  float corners[4][2] = {};    // offsets in the unscaled local space

  // Shows only the texture's pixel rectangle (x, y, w, h); a zero size shows all of it.
  void setTextureRect(float x, float y, float width, float height);
  void setTexture(TexturePtr t) { texture = std::move(t); }

  Bounds localBounds() const override;
  float* widthField() override { return &w; }
  float* heightField() override { return &h; }
  float* quadCorner(int index, int axis) override;
  void draw(DrawContext& ctx, const Affine& world, float alpha) const override;

 private:
  float sub_[4] = {0, 0, 0, 0};
};

// Sets the tint of pictures and texts and the fill colour of shapes (0..1 channels).
void setFillColor(DisplayObject& obj, float r, float g, float b, float a = 1);

}  // namespace eng
