/*
 * The ball is offered to the scene as an item in init, and using it swaps the object in the room
 * for an inventory entry.
 */
#include "sources/items/BaseBall/BaseBall.h"

#include "sources/other/interactive_item.h"
#include "sources/sharedData.h"
#include "sources/ui/Inventory/Inventory.h"

namespace tiptoe {

std::shared_ptr<BaseBall> BaseBall::create(eng::ParentRef parent, float x, float y) {
  auto self = std::make_shared<BaseBall>();
  self->name = "BaseBall";
  self->ball = eng::newImage(self.get(), kPicture);
  self->ball->xScale = self->ball->yScale = kScale;
  return assemble(self, parent.group, x, y);
}

void BaseBall::init(CustomScene& scene) {
  // The whole group, not just the picture, stands for the item. The object must already be held by
  // a shared pointer here.
  if (auto item = offer(scene, kRadius)) item->groupAvatar = std::static_pointer_cast<eng::Group>(shared_from_this());
}

bool BaseBall::use(const std::string&, const std::shared_ptr<Character>&) {
  // A second use after the ball has gone counts as handled but adds nothing to the inventory.
  if (removed()) return true;
  if (auto bar = std::dynamic_pointer_cast<Inventory>(sharedData().inventory)) bar->addItem(kItemIcon, kItemName);
  // Its item leaves the scene with it.
  removeSelf();
  return true;
}

}  // namespace tiptoe
