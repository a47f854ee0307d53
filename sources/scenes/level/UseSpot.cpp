/*
 * Builds a usable group from a position, a radius and offsets; init() turns those settings into an
 * interactive item, and use() hands the action to the scene's onUse.
 */
#include "sources/scenes/level/UseSpot.h"

#include "sources/other/interactive_item.h"

namespace tiptoe {

std::shared_ptr<UseSpot> UseSpot::create(eng::ParentRef parent, float x, float y, float radius, float offsetX,
                                         float offsetY) {
  auto spot = eng::make<UseSpot>(parent.group);
  spot->x = x;
  spot->y = y;
  spot->radius = radius;
  spot->offsetX = offsetX;
  spot->offsetY = offsetY;
  return spot;
}

std::shared_ptr<UseSpot> UseSpot::withPicture(eng::ParentRef parent, const std::string& path, float x, float y,
                                              float scale, float radius, float offsetX, float offsetY) {
  auto spot = create(parent, x, y, radius, offsetX, offsetY);
  spot->name = path;
  spot->picture = eng::newImage(spot.get(), path);
  spot->picture->xScale = spot->picture->yScale = scale;
  spot->avatar = spot->picture;
  return spot;
}

void UseSpot::init(CustomScene& scene) {
  // The settings are read at this moment, so radius, offsets and jumpUse need their values before
  // init() runs. When offer() yields no item, there is nothing to carry jumpUse.
  auto item = offer(scene, radius, offsetX, offsetY);
  if (item) item->jumpUseFlag = jumpUse;
}

// Without an onUse the answer is false, so the spot does not count as used up.
bool UseSpot::use(const std::string&, const std::shared_ptr<Character>&) { return onUse ? onUse() : false; }

}  // namespace tiptoe
