/*
 * Makes usable spots with or without a picture; update() copies a followed object's position onto
 * the item, and the target is held weakly, so following does not prolong its life.
 */
#include "sources/scenes/house/HouseItem.h"

namespace tiptoe {

std::shared_ptr<HouseItem> HouseItem::create(eng::ParentRef parent, const std::string& path, float x, float y,
                                             float scale) {
  auto item = eng::make<HouseItem>(parent.group);
  item->name = path.empty() ? "area" : path;
  if (!path.empty()) {
    item->picture = eng::newImage(item.get(), path);
    item->picture->xScale = item->picture->yScale = scale;
  }
  item->x = x;
  item->y = y;
  return item;
}

void HouseItem::keepTo(const eng::DisplayPtr& target) {
  target_ = target;
  follow();
}

void HouseItem::follow() {
  auto target = target_.lock();
  // With no target, or one already removed, the item keeps its last position.
  if (!target || target->removed()) return;
  x = target->x;
  y = target->y;
}

void HouseItem::update(double) { follow(); }

bool HouseItem::use(const std::string&, const std::shared_ptr<Character>&) { return onUse ? onUse() : false; }

}  // namespace tiptoe
