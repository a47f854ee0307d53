#pragma once
// A rectangle that shows a window of its texture and scrolls it vertically: the number drums
// of the combination lock. The window starts at (0, 0) and reaches (U, V) in texture
// coordinates; move slides it down the texture, in content units of the rectangle.
//
// Vertices: 0 top-left, 1 bottom-left, 2 bottom-right, 3 top-right, as two triangles (0, 1, 2)
// and (0, 2, 3). What shows past the texture's edge is up to the texture's wrap mode: the
// drums load theirs repeating, so they wrap around endlessly.
#include <memory>
#include <string>

#include "render/Factories.h"

namespace tiptoe {

class Sprite2 : public eng::Mesh {
 public:
  Sprite2(eng::TexturePtr texture, float width, float height, float u, float v);

  // Centred at (x, y), inserted into parent when one is given.
  static std::shared_ptr<Sprite2> create(eng::ParentRef parent, const std::string& imagePath, float width,
                                         float height, float x, float y, float u, float v,
                                         eng::TextureWrap wrap = eng::TextureWrap::Clamp);

  // Scrolls the window by d content units (negative: up). Moves add up; nothing resets them.
  void move(float d);

  float mWidth() const { return width_; }
  float mHeight() const { return height_; }
  // How far the window has scrolled, in texture coordinates.
  float scrolled() const { return scroll_; }

 private:
  void placeWindow();
  float width_, height_, u_, v_;
  float scroll_ = 0;
};

}  // namespace tiptoe
