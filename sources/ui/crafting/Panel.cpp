// The crafting panel: a modal card with a 3 by 3 grid of the carried items. Dropping one item
// onto another's cell tries a recipe; onto an empty cell moves it there.
#include <cmath>

#include "anim/Tween.h"
#include "input/Input.h"
#include "sources/ui/Inventory/Inventory.h"
#include "sources/ui/crafting/Crafting.h"

namespace tiptoe {

namespace {

void sendPanelEvent(const char* phase) {
  eng::Event e;
  e.name = "crafting";
  e.phase = phase;
  eng::runtime().dispatch(e);
}

}  // namespace

// Adding a half and flooring picks the nearest cell: offset 34 gives 1, 35 gives 2, -35 gives 1
// and -36 gives 0. A plain cast would round negative values toward zero and put -70 in the middle
// column. The result may lie outside the grid (105 gives 3), so callers test it with isInsideGrid.
int Crafting::cellOf(float offset) { return static_cast<int>(std::floor(offset / kCellPitch + 0.5f)) + 1; }

// Safe to repeat: show and addItem both call it first, and only the first call builds anything.
void Crafting::init() {
  if (inited) return;
  const auto& m = eng::display();
  group = eng::newGroup(nullptr);
  group->name = "crafting.panel";
  // The group sits at the centre of the screen, so its children, the cells and the drag positions
  // all count from there.
  group->x = m.screenOriginX + m.actualContentWidth / 2;
  group->y = m.screenOriginY + m.actualContentHeight / 2;
  group->alpha = 0;

  backdrop = eng::newRect(group, 0, 0, m.actualContentWidth, m.actualContentHeight);
  backdrop->setFillColor(0, 0, 0, 1);
  backdrop->alpha = 0.8f;
  card = eng::newRoundedRect(group, 0, 0, 260, 260, 20);
  card->setFillColor(1, 1, 1, 1);
  card->alpha = 0.75f;
  itemGroup = eng::newGroup(group);
  closeButton = eng::newRoundedRect(group, 120, -120, 30, 30, 5);
  closeButton->setFillColor(1, 0, 0, 1);
  closeButton->alpha = 0.8f;

  // The backdrop and the close square close the panel; the card only swallows touches.
  auto closes = [this](eng::TouchEvent& ev) {
    if (ev.phase == "began") hide();
    return true;
  };
  backdrop->touch = closes;
  closeButton->touch = closes;
  card->touch = [](eng::TouchEvent&) { return true; };
  inited = true;
}

// Ends the cells that hide set aside, either when the fade-out completes or early, when show needs
// a clean panel.
void Crafting::destroyLeaving() {
  for (auto& item : leaving_) item->removeSelf();
  leaving_.clear();
}

// Rebuilds the cells from the bar each time, so changes made while the panel was hidden show up
// and moves from an earlier showing are forgotten.
void Crafting::show() {
  init();
  // A fade-out still running would otherwise take the new cells with it.
  eng::transition().cancel(group);
  destroyLeaving();
  for (auto& item : items) item->removeSelf();
  items.clear();
  shown = true;

  if (Inventory* bar = sharedInventory()) {
    int n = 0;
    for (const auto& item : bar->getItems()) {
      // Fills row by row: the fifth item has n = 4 and lands in column 1, row 1, the centre.
      addItem(item, n % kGridSize, n / kGridSize);
      ++n;
    }
  }
  eng::TweenOptions o = eng::TweenOptions::over(kFadeMs);
  o.set(eng::TweenProp::alpha, 1);
  eng::transition().to(group, o);
  sendPanelEvent("shown");
}

void Crafting::hide() {
  // A second call while the panel fades out does nothing, so "hidden" is sent once per showing.
  if (!shown) return;
  shown = false;
  // The cells leave items at once, so getItem no longer finds them, but their pictures stay on
  // screen until the fade ends.
  leaving_.insert(leaving_.end(), items.begin(), items.end());
  items.clear();
  eng::transition().cancel(group);
  eng::TweenOptions o = eng::TweenOptions::over(kFadeMs);
  o.set(eng::TweenProp::alpha, 0);
  o.onComplete = [this](const eng::DisplayPtr&) { destroyLeaving(); };
  eng::transition().to(group, o);
  sendPanelEvent("hidden");
}

// Puts a cell for an inventory item at (gx, gy) without testing whether that cell is free or
// inside the grid. A null item gives null, which lets craft pass on the bar's answer unchecked.
CraftingPanelItemPtr Crafting::addItem(const InventoryItemPtr& inventoryItem, int gx, int gy) {
  if (!inventoryItem) return nullptr;
  init();
  auto item = eng::make<CraftingPanelItem>(itemGroup);
  item->name = "crafting.item." + inventoryItem->itemName;
  item->base = inventoryItem;
  item->gridX = gx;
  item->gridY = gy;
  eng::Vec2 at = cellCentre(gx, gy);
  item->x = at.x;
  item->y = at.y;

  item->touchArea = eng::newRect(item.get(), 0, 0, 50, 50);
  item->touchArea->alpha = 0.005f;
  item->picture = eng::newImage(item.get(), inventoryItem->filename);
  float w = item->picture->width(), h = item->picture->height();
  // Only shrinks, keeping the proportions: 100 by 80 gets min(0.5, 0.625) = 0.5 and becomes 50 by
  // 40, while smaller pictures keep their size.
  if (w > 50 || h > 50) {
    float fit = std::min(50 / w, 50 / h);
    item->picture->xScale = item->picture->yScale = fit;
  }

  // The handler is stored in the item itself, so a strong reference here would form a cycle and
  // the item would never be freed.
  std::weak_ptr<CraftingPanelItem> weak = item;
  item->touch = [this, weak](eng::TouchEvent& ev) {
    auto self = weak.lock();
    return self ? dragTouch(self, ev) : false;
  };
  items.push_back(item);
  return item;
}

// Removes only the panel's cell; the inventory item stays in the bar unless the caller removes it
// there too.
void Crafting::removeItem(const CraftingPanelItemPtr& panelItem) {
  if (!panelItem) return;
  std::erase(items, panelItem);
  panelItem->removeSelf();
}

CraftingPanelItemPtr Crafting::getItem(int gx, int gy) const {
  for (const auto& item : items)
    if (item->gridX == gx && item->gridY == gy) return item;
  return nullptr;
}

// Moves the picture only. gridX and gridY are the caller's to set, so a refused drop can glide
// back to the old cell.
void Crafting::snapTo(const CraftingPanelItemPtr& item, int gx, int gy) {
  eng::Vec2 at = cellCentre(gx, gy);
  eng::TweenOptions o = eng::TweenOptions::over(kSnapMs);
  o.set(eng::TweenProp::x, at.x).set(eng::TweenProp::y, at.y);
  eng::transition().to(item, o);
}

// Follows one touch from press to drop. gridX and gridY keep the old cell throughout the drag, and
// only a drop on an empty cell changes them.
bool Crafting::dragTouch(const CraftingPanelItemPtr& item, eng::TouchEvent& ev) {
  float px = ev.x - group->x, py = ev.y - group->y;
  if (ev.phase == "began") {
    item->touchID = ev.id;
    item->toFront();
    eng::input().setFocus(item.get(), ev.id);
    return true;
  }
  if (ev.phase == "moved") {
    if (ev.id != item->touchID) return false;
    item->x = px;
    item->y = py;
    return true;
  }
  if (ev.phase == "ended") {
    // Given up before the id test, so a touch that is not the dragging one also loses its focus.
    eng::input().releaseFocus(item.get(), ev.id);
    if (ev.id != item->touchID) return false;
    int gx = cellOf(px), gy = cellOf(py);
    item->touchID = -1;
    if (isInsideGrid(gx, gy)) {
      CraftingPanelItemPtr other;
      // Skips the dragged item, which still counts as standing in its old cell. Dropped back
      // there, it finds no other and simply snaps into place.
      for (const auto& i : items)
        if (i != item && i->gridX == gx && i->gridY == gy) {
          other = i;
          break;
        }
      if (other) {
        // A successful craft removes both cells, so only a refusal needs the glide back.
        if (!craft(other, item)) snapTo(item, item->gridX, item->gridY);
      } else {
        item->gridX = gx;
        item->gridY = gy;
        snapTo(item, gx, gy);
      }
    } else {
      snapTo(item, item->gridX, item->gridY);
    }
    return true;
  }
  return false;
}

// Combines two cells and puts the result where cellItem stood. Every refusal comes before the
// first change, so on false the caller can return the dropped item to its cell.
bool Crafting::craft(const CraftingPanelItemPtr& cellItem, const CraftingPanelItemPtr& droppedItem) {
  if (!cellItem || !droppedItem || cellItem == droppedItem || !cellItem->base || !droppedItem->base) return false;
  // An item still flying into the bar is not an ingredient yet.
  if (!cellItem->base->inserted || !droppedItem->base->inserted) return false;
  const Recipe* recipe = findRecipe(cellItem->base->itemName, droppedItem->base->itemName);
  if (!recipe) return false;
  RecipeResult result = recipe->result;
  int gx = cellItem->gridX, gy = cellItem->gridY;

  // The result goes to the bar the items came from.
  auto bar = cellItem->base->inventory.lock();
  if (!bar) bar = droppedItem->base->inventory.lock();
  if (!bar) return false;
  bar->removeItem(cellItem->base);
  bar->removeItem(droppedItem->base);
  removeItem(cellItem);
  removeItem(droppedItem);
  bar->refresh();
  // The bar makes the new item first, because the panel cell has to refer to an inventory item.
  auto made = bar->addItem(result.filename, result.itemName, true);
  addItem(made, gx, gy);
  return true;
}

}  // namespace tiptoe
