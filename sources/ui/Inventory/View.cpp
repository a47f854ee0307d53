// The bar's parts: the sliding layer with the pocket picture, the toggle and the item layer,
// the layer of arriving items above it, and the invisible selection hand.
#include "sources/ui/Inventory/Inventory.h"

namespace tiptoe {

void Inventory::buildView() {
  name = "inventory";
  mainLayer = eng::newGroup(this);
  mainLayer->name = "inventory.mainLayer";

  pocket = eng::newImage(mainLayer, kPocketPicture);
  pocket->x = -152;
  pocket->y = 0;
  pocket->xScale = pocket->yScale = 0.26f;

  button = eng::make<InventoryToggle>(mainLayer);
  button->name = "inventory.button";
  button->x = 20;
  button->y = 0;
  button->isVisible = false;
  button->isHitTestable = true;

  itemLayer = eng::newGroup(mainLayer);
  itemLayer->name = "inventory.itemLayer";
  itemLayer->x = inventory_layout::kItemLayerX;

  parkLayer = eng::newGroup(this);
  parkLayer->name = "inventory.parkLayer";

  // The hand's holder stays off the display.
  handGroup = std::make_shared<eng::Group>();
  hand = eng::make<eng::Rect>(handGroup, 25.0f, 25.0f);
  hand->name = "inventory.hand";
  hand->isVisible = false;
}

}  // namespace tiptoe
