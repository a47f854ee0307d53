/*
 * Builds a mirrored rod and plays its swing through the shared helper.
 */
#include "sources/items/fishingrod.h"

#include "sources/items/ToolSwing.h"

namespace tiptoe {

std::shared_ptr<FishingRod> FishingRod::create(eng::ParentRef parent, float x, float y, float scale) {
  auto r = std::make_shared<FishingRod>();
  r->name = "fishingRod";
  r->picture = eng::newImage(r.get(), kPicture);
  r->picture->anchorX = 0;
  r->picture->anchorY = 1;
  return placeMirrored(r, parent, x, y, scale);
}

// The angle isn't reset first: called at 25 degrees, the rod turns the remaining 15 to 40, still
// in 600 ms.
void FishingRod::fish() {
  swingOutAndBack<FishingRod>(*this, kSwingRotation, kRestRotation, kSwingMs, [](FishingRod& r) {
    if (r.fishingEnded) {
      auto hook = r.fishingEnded;
      hook(r);
    }
  });
}

}  // namespace tiptoe
