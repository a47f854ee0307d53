/*
 * Builds a four-corner rectangle around its own centre and scrolls by rewriting texture
 * coordinates while the corners stay put. The constructor sets the corners in the order
 * placeWindow relies on, so the two must change together. A move only adds to scroll_ and places
 * the window again.
 */
#include "sources/base/DynamicSprite/Sprite2.h"

#include "render/Textures.h"

namespace tiptoe {

Sprite2::Sprite2(eng::TexturePtr texture, float width, float height, float u, float v)
    : eng::Mesh(std::move(texture), std::vector<eng::Vec2>(4), std::vector<eng::Vec2>(4), {0, 1, 2, 0, 2, 3}),
      width_(width),
      height_(height),
      u_(u),
      v_(v) {
  const float l = -width_ / 2, r = width_ / 2, t = -height_ / 2, b = height_ / 2;
  setVertex(0, l, t);
  setVertex(1, l, b);
  setVertex(2, r, b);
  setVertex(3, r, t);
  placeWindow();
}

std::shared_ptr<Sprite2> Sprite2::create(eng::ParentRef parent, const std::string& imagePath, float width,
                                         float height, float x, float y, float u, float v, eng::TextureWrap wrap) {
  auto sprite = eng::make<Sprite2>(parent.group, eng::textures().load(imagePath, wrap), width, height, u, v);
  sprite->x = x;
  sprite->y = y;
  return sprite;
}

void Sprite2::move(float d) {
  // A rectangle without height has no window to scroll.
  if (height_ == 0) return;
  // With height 50 and v 0.25, a move of 10 adds 10 / 50 * 0.25 = 0.05.
  scroll_ += d / height_ * v_;
  placeWindow();
}

void Sprite2::placeWindow() {
  setUv(0, 0, scroll_);
  setUv(1, 0, scroll_ + v_);
  setUv(2, u_, scroll_ + v_);
  setUv(3, u_, scroll_);
}

}  // namespace tiptoe
