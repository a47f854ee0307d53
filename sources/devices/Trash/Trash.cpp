/*
 * Builds a bin from two overlaid pictures, full and empty, of which one shows at a time, and
 * offers the whole group for use. A use hands the picture swap and the gift of the item to
 * workThen, to be run on this bin as the result of the timed work.
 */
#include "sources/devices/Trash/Trash.h"

#include "sources/devices/Base/WorkThen.h"
#include "sources/other/interactive_item.h"
#include "sources/ui/Inventory/Inventory.h"

namespace tiptoe {

std::shared_ptr<Trash> Trash::create(eng::ParentRef parent, float x, float y, float scale) {
  auto bin = std::make_shared<Trash>();
  bin->name = "trash";
  bin->fullSprite = eng::newImage(bin.get(), "images/new_scene15/trash/trash.png");
  bin->emptySprite = eng::newImage(bin.get(), "images/new_scene15/trash/trash_empty.png");
  bin->emptySprite->y = 15;
  bin->emptySprite->isVisible = false;
  return assemble(bin, parent.group, x, y, scale);
}

void Trash::init(CustomScene& scene) {
  auto item = offer(scene, kRadius);
  item->groupAvatar = std::static_pointer_cast<eng::Group>(shared_from_this());
}

bool Trash::use(const std::string&, const std::shared_ptr<Character>& user) {
  return workThen<Trash>(user, *this, kWorkMs, [](Trash& t) {
    t.fullSprite->isVisible = false;
    t.emptySprite->isVisible = true;
    // With no shared inventory the bin still turns empty, but no item is given.
    if (Inventory* bar = sharedInventory()) bar->addItem(kIcon, kItem);
  });
}

}  // namespace tiptoe
