// The bar's behaviour: adding, querying and removing items, selection by tap, drops that try a
// recipe, and the slide open and closed.
#include <algorithm>

#include "anim/Tween.h"
#include "core/Engine.h"
#include "sources/base/customAudio.h"
#include "sources/other/math.h"
#include "sources/sharedData.h"
#include "sources/ui/Inventory/Inventory.h"
#include "sources/ui/crafting/Crafting.h"

namespace tiptoe {

namespace L = inventory_layout;

// Gives null when there is no engine, or when the shared slot is empty or holds another type. The
// caller does not own the result.
Inventory* sharedInventory() {
  if (!eng::Engine::exists()) return nullptr;
  return dynamic_cast<Inventory*>(sharedData().inventory.get());
}

// The view comes first because implementController uses the button. Both run after construction,
// since shared_from_this needs an owning pointer.
std::shared_ptr<Inventory> Inventory::create(eng::ParentRef parent, float x, float y, float scale) {
  auto bar = eng::make<Inventory>(parent.group);
  bar->buildView();
  bar->implementController();
  bar->x = x;
  bar->y = y;
  bar->xScale = bar->yScale = scale;
  bar->isVisible = false;
  return bar;
}

void Inventory::implementController() {
  pickupSound = gameAudio().loadSfx(kPickupSound);
  playSound = [](const eng::AudioHandle& sound) { gameAudio().playSfx(sound); };

  button->implementBaseButton(*button);
  button->onPress = [this](eng::TouchEvent* ev) {
    auto& tweens = eng::transition();
    tweens.cancel(button.get());
    eng::TweenOptions o = eng::TweenOptions::over(100, eng::easing::inOutQuad);
    o.set(eng::TweenProp::xScale, 0.9).set(eng::TweenProp::yScale, 0.9);
    tweens.to(button, o);
    // The press may come without a touch event, and then the idle time is left as it was.
    if (ev) lastActivityTime = ev->time;
  };
  // Only flips the flag; update then slides the bar over the following frames.
  button->onClick = [this](BaseButton&) { open = !open; };

  std::weak_ptr<eng::DisplayObject> weak = shared_from_this();
  frameListener_ = eng::runtime().add(
      "enterFrame",
      [this, weak](eng::Event& e) {
        // The listener holds a raw this, so the weak pointer is tested before the bar is touched.
        if (!weak.expired()) enterFrame(e);
        return false;
      },
      shared_from_this());
  addFinalizeListener([this](eng::DisplayObject&) { finalize(); });
}

// Zeroing the id makes a second call harmless to the bus.
void Inventory::finalize() {
  if (frameListener_ && eng::Engine::exists()) eng::runtime().remove(frameListener_);
  frameListener_ = 0;
}

// ------------------------------------------------------------------ frames

void Inventory::enterFrame(const eng::Event& frame) {
  // The first frame only records the time. Without this, dt would span everything from time 0 and
  // throw the bar far past its target.
  if (!seenFrame_) {
    seenFrame_ = true;
    lastEventTime = frame.time;
    return;
  }
  float dt = static_cast<float>((frame.time - lastEventTime) / 1000.0);
  lastEventTime = frame.time;
  update(dt);
  // Compares times in ms. Touches on the items, presses of the toggle and addItem move
  // lastActivityTime on and so keep the bar open.
  if (frame.time - lastActivityTime > L::kCloseAfterMs) open = false;
}

// Covers a share of the remaining distance per call, so the slide slows near its end: with dt
// times the rate at 0.1, a target of 100 gives x = 10, then 19. The open target is worked out from
// the number of landed items.
void Inventory::update(float dt) {
  float target = open ? L::openOffset(static_cast<int>(getItems().size())) : 0.0f;
  mainLayer->x += (target - mainLayer->x) * dt * L::kSlideRate;
}

// ------------------------------------------------------------------ adding

InventoryItemPtr Inventory::addItem(const std::string& imagePath, const std::string& itemName, bool silent) {
  open = true;
  // No event is at hand here, so the last frame's time restarts the idle count.
  lastActivityTime = lastEventTime;
  if (!silent && playSound) playSound(pickupSound);

  // Made in parkLayer, which getItems does not look at, so the item stays out of the queries until
  // land moves it.
  auto item = eng::make<InventoryItem>(parkLayer);
  // Without a path the item shows the fallback picture and is saved with it.
  item->filename = imagePath.empty() ? kDefaultItemPicture : imagePath;
  item->itemName = itemName;
  // A provisional slot: with three items landed it is 3. Two items added together get the same
  // number, which refresh corrects as they land.
  item->posID = static_cast<int>(getItems().size());
  item->disabled = L::kPopTime;
  item->inventory = std::static_pointer_cast<Inventory>(shared_from_this());
  item->name = "inventory.item." + itemName;

  const auto& m = eng::display();
  eng::Vec2 centre{m.screenOriginX + m.actualContentWidth / 2, m.screenOriginY + m.actualContentHeight / 2};
  // The bar may be moved and scaled, so the screen centre is converted to parkLayer's own
  // coordinates.
  eng::Vec2 at = parkLayer->contentToLocal(centre);
  item->x = at.x;
  item->y = at.y;

  std::weak_ptr<eng::DisplayObject> weakBar = shared_from_this();
  item->onClick = [this, weakBar](InventoryItem& it) {
    if (!weakBar.expired()) itemTapped(it);
  };
  item->onMoveEnded = [this, weakBar](InventoryItem& it, eng::TouchEvent&) {
    if (!weakBar.expired()) itemDropped(it);
  };
  // Comes after the fields above because it works out the starting size from disabled and posID.
  item->implementItem(item->filename);
  return item;
}

// Moves an arriving item into itemLayer without a jump on the screen. The position goes from the
// old parent to screen coordinates and then into the new layer. A landed or removed item is left
// alone.
void Inventory::land(InventoryItem& item) {
  if (item.inserted || item.removed()) return;
  // Must be read before the insert, which changes the parent.
  eng::Vec2 onScreen = item.parent() ? item.parent()->localToContent({item.x, item.y}) : eng::Vec2{item.x, item.y};
  itemLayer->insert(std::static_pointer_cast<eng::DisplayObject>(item.shared_from_this()));
  eng::Vec2 at = itemLayer->contentToLocal(onScreen);
  item.x = at.x;
  item.y = at.y;
  item.inserted = true;
  refresh();
}

// ------------------------------------------------------------------ queries

std::vector<InventoryItemPtr> Inventory::getItems() const {
  // Child order is slot order. The copy holds owning pointers, so callers can remove or reorder
  // items while walking it.
  std::vector<InventoryItemPtr> out;
  for (const auto& c : itemLayer->children())
    if (auto item = std::dynamic_pointer_cast<InventoryItem>(c)) out.push_back(item);
  return out;
}

std::vector<InventoryItemPtr> Inventory::arrivingItems() const {
  std::vector<InventoryItemPtr> out;
  for (const auto& c : parkLayer->children())
    if (auto item = std::dynamic_pointer_cast<InventoryItem>(c)) out.push_back(item);
  return out;
}

InventoryItemPtr Inventory::getFirstItem() const {
  auto items = getItems();
  return items.empty() ? nullptr : items.front();
}

InventoryItemPtr Inventory::getSelectedItem() const { return getFirstItem(); }

bool Inventory::isSelected(const std::string& itemName) const {
  auto selected = getSelectedItem();
  return selected && selected->itemName == itemName;
}

bool Inventory::contains(const std::string& itemName) const {
  auto items = getItems();
  return std::any_of(items.begin(), items.end(), [&](const InventoryItemPtr& i) { return i->itemName == itemName; });
}

// ------------------------------------------------------------------ selection

void Inventory::refresh() {
  // Renumbers the slots from the child order, so it has to run after each change to itemLayer; a
  // stale posID would send items to the wrong place.
  auto items = getItems();
  for (size_t i = 0; i < items.size(); ++i) items[i]->posID = static_cast<int>(i);
  // The hand always sits behind the picture of the item in slot 0.
  if (items.empty()) {
    if (hand->parent() != handGroup.get()) handGroup->insert(hand);
  } else if (hand->parent() != items.front().get() || hand->index() != 0) {
    items.front()->insert(0, hand);
  }
}

// A tap on slot 0 toggles the bar; a tap on another landed item selects it. From A, B, C, D,
// tapping C gives C, B, D, A.
void Inventory::itemTapped(InventoryItem& item) {
  if (!item.inserted || item.parent() != itemLayer.get()) return;
  if (item.posID == 0) {
    open = !open;
    return;
  }
  auto items = getItems();
  auto tapped = std::find_if(items.begin(), items.end(), [&](const InventoryItemPtr& i) { return i.get() == &item; });
  if (tapped == items.end()) return;
  InventoryItemPtr chosen = *tapped;
  items.erase(tapped);
  // The old first item goes to the end, the tapped one to the front; the others keep order.
  InventoryItemPtr first = items.front();
  items.erase(items.begin());
  items.push_back(first);
  items.insert(items.begin(), chosen);
  // Working up from index 0 leaves the slots already filled undisturbed.
  for (size_t i = 0; i < items.size(); ++i) itemLayer->insert(static_cast<int>(i), items[i]);
  refresh();
}

// Finds the nearest other landed item and tries a recipe if it is closer than kDropRadius. On
// equal distances the lower slot wins. The positions can be compared directly because both items
// share itemLayer.
void Inventory::itemDropped(InventoryItem& item) {
  if (!item.inserted || item.parent() != itemLayer.get()) return;
  InventoryItemPtr self, nearest;
  double best = 0;
  for (const auto& other : getItems()) {
    if (other.get() == &item) {
      self = other;
      continue;
    }
    double d = math::distance(math::Point{item.x, item.y}, math::Point{other->x, other->y});
    if (!nearest || d < best) {
      nearest = other;
      best = d;
    }
  }
  // Owning pointers go to crafting, so both items outlive the call even if they leave the bar.
  if (self && nearest && best < L::kDropRadius) crafting().craft2(self, nearest);
}

// ------------------------------------------------------------------ removing

void Inventory::removeItem(const InventoryItem* item) {
  if (!item || item->removed() || item->parent() != itemLayer.get()) return;
  // The hand is a child of the selected item and would leave the display with it, so it is moved
  // out first.
  if (hand->parent() == item) handGroup->insert(hand);
  // Holds the item alive until its removal is complete, since the caller may have passed a bare
  // pointer.
  auto keep = const_cast<InventoryItem*>(item)->shared_from_this();
  keep->removeSelf();
  refresh();
}

// Searches from the back, so a selected item goes last among its duplicates: with can, opener,
// can, the one in slot 2 is removed. An unknown name changes nothing.
void Inventory::useItem(const std::string& itemName) {
  auto items = getItems();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if ((*it)->itemName == itemName) {
      removeItem(*it);
      return;
    }
  }
}

void Inventory::useSelectedItem() {
  if (auto selected = getSelectedItem()) removeItem(selected);
}

void Inventory::clear() {
  auto items = getItems();
  // Going from the highest slot down keeps slot 0 in place until the end, so the hand is not
  // passed from item to item.
  for (auto it = items.rbegin(); it != items.rend(); ++it) removeItem(*it);
  // Items still popping in would otherwise land in the emptied bar.
  for (auto& arriving : arrivingItems()) arriving->removeSelf();
  open = false;
  refresh();
}

// ------------------------------------------------------------------ saving

std::vector<InventoryRecord> Inventory::serialize() const {
  std::vector<InventoryRecord> out;
  // Only the name and picture path are saved; the caller's own fields on an item are not.
  for (const auto& item : getItems()) out.push_back({item->itemName, item->filename});
  return out;
}

void Inventory::deserialize(const std::vector<InventoryRecord>& records) { savedRecords_ = records; }

// ------------------------------------------------------------------ unused by the game

void Inventory::moveItemToPos(InventoryItem& item, int slot) { item.x = -L::kSlotPitch * static_cast<float>(slot); }

// Turns the items against the bar's rotation, so a bar at 15 degrees gives items at -15 and they
// stay upright.
void Inventory::updateItemsRotation() {
  for (auto& item : getItems()) item->rotation = -rotation;
}

}  // namespace tiptoe
