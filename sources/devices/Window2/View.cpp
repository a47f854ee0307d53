/*
 * Builds the window's parts unplaced, in drawing order, and links the sash to its window so that a
 * use of the sash can open it.
 */
#include "sources/devices/Window2/Class.h"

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

std::shared_ptr<Window2> Window2::build() {
  auto window = eng::make<Window2>(nullptr);
  window->name = "window";
  window->sill = part(window.get(), kSill, -25, 205);
  window->rightCurtain = part(window.get(), kRightCurtain, 280, -260, 0.36f, 0.005f);
  window->birdGroup = eng::newGroup(window.get());
  window->birdGroup->name = "birdGroup";
  auto sash = eng::make<Sash>(window.get());
  sash->name = "jamb";
  sash->x = -150;
  sash->y = -35;
  sash->picture = part(sash.get(), kFrame, 0, 0);
  sash->avatar = sash->picture;  // a group glows only through its picture
  // The link back is weak because the window already owns the sash through jamb; two strong links
  // would keep both alive for ever.
  sash->window = window;
  window->jamb = sash;
  // Added last, so this curtain is drawn over the sash, while the right one lies behind it.
  window->leftCurtain = part(window.get(), kLeftCurtain, -280, -245, 0.56f, 0.024f);
  return window;
}

}  // namespace tiptoe
