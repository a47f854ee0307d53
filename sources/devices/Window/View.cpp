/*
 * Puts the window together from pictures, added back to front, and keeps handles to the parts that
 * move or glow.
 */
#include "sources/devices/Window/Class.h"

namespace tiptoe {

namespace {

eng::ImagePtr part(eng::Group* parent, const char* path, float x, float y, float ax = 0.5f, float ay = 0.5f) {
  auto picture = eng::newImage(parent, path);
  picture->anchorX = ax;
  picture->anchorY = ay;
  picture->x = x;
  picture->y = y;
  return picture;
}

}  // namespace

std::shared_ptr<Window> Window::build() {
  auto window = eng::make<Window>(nullptr);
  window->name = "window";
  part(window.get(), kWindow, 0, 0);
  part(window.get(), kRod, 0, -245);
  // The small anchorY puts the pivot close to the curtain's top edge, so the rotation set in
  // update() swings it from the rod.
  window->leftCurtain = part(window.get(), kLeftCurtain, -210, -260, 0.56f, 0.024f);
  window->rightCurtain = part(window.get(), kRightCurtain, 205, -260, 0.36f, 0.005f);
  window->jamb = part(window.get(), kJamb, 33, -25);
  // Corners 0 and 1 keep these offsets; update() overwrites 2 and 3.
  for (int i = 0; i < 4; ++i) {
    window->jamb->corners[i][0] = kOpenCorners[i][0];
    window->jamb->corners[i][1] = kOpenCorners[i][1];
  }
  window->sign = part(window.get(), kSign, 0, 110);
  window->avatar = window->sign;
  return window;
}

}  // namespace tiptoe
