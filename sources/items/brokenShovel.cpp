/*
 * Builds a mirrored shovel turning about its grip and plays its swing through the shared helper.
 */
#include "sources/items/brokenShovel.h"

#include "sources/items/ToolSwing.h"

namespace tiptoe {

std::shared_ptr<BrokenShovel> BrokenShovel::create(eng::ParentRef parent, float x, float y, float scale) {
  auto s = std::make_shared<BrokenShovel>();
  s->name = "brokenShovel";
  s->picture = eng::newImage(s.get(), kPicture);
  s->picture->anchorX = kAnchorX;
  s->picture->anchorY = kAnchorY;
  return placeMirrored(s, parent, x, y, scale);
}

void BrokenShovel::move() {
  // The tween starts from the current rotation: a move cut off at -170 would otherwise turn only
  // 10 degrees outward, not 40.
  rotation = kRestRotation;
  swingOutAndBack<BrokenShovel>(*this, kSwingRotation, kRestRotation, kSwingMs, [](BrokenShovel& s) {
    if (s.moveEnded) {
      auto hook = s.moveEnded;
      hook(s);
    }
  });
}

}  // namespace tiptoe
