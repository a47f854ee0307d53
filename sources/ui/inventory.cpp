/*
 * Runs a draggable strip of item pictures with a circle marking the selected one. The selection
 * has no variable of its own: the item whose group holds the marker is selected, and the marker
 * waits in the hidden hand group when there is none. Adding and removing items keeps itemsWidth up
 * to date, and refresh turns it and offsetX into positions. A touch that begins on the background
 * leads the strip until that finger lifts; after that enterFrame lets it glide and springs it back
 * to its ends.
 */
#include "sources/ui/inventory.h"

#include <algorithm>
#include <cmath>

#include "anim/Tween.h"
#include "render/Image.h"
#include "sources/base/customAudio.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/sharedData.h"
#include "sources/ui/crafting/Crafting.h"

namespace tiptoe {

namespace {

// kSpringStep and kDecay apply per frame, kMinSpeed is in units per second. A glide at 100 falls
// below 10 after 28 frames, as 0.92^28 is about 0.097, unless an end stops it sooner.
constexpr float kItemPitch = 32, kFirstItemX = -80, kSpringStep = 2, kMinSpeed = 10, kDecay = 0.92f;
constexpr float kClampMargin = 20;

// The hero's busy pose follows an app-wide panel event: "shown" holds it, anything else frees it.
void holdHeroFor(const std::string& phase) {
  auto& hero = sharedData().gnome;
  if (!hero) return;
  if (phase == "shown") {
    hero->doSthFE();
  } else {
    hero->stopDoinSth();
    hero->stop();
  }
}

}  // namespace

OldInventory::~OldInventory() {
  if (!eng::Engine::exists()) return;
  for (auto id : listeners_) eng::runtime().remove(id);
}

std::shared_ptr<OldInventory> OldInventory::create() {
  std::shared_ptr<OldInventory> strip(new OldInventory());
  eng::stage().adopt(strip);
  strip->name = "oldInventory";
  strip->background_ = eng::newRoundedRect(strip.get(), 0, 0, kSizeX, kSizeYY, 5);
  eng::setFillColor(*strip->background_, 0, 0, 0, 0.5f);
  strip->handGroup_ = eng::newGroup(strip.get());
  strip->handGroup_->isVisible = false;
  // The radius is 39.4 / 2.5 = 15.76, so the marker is about 31.5 wide and just fits the item
  // pitch of 32.
  strip->marker_ = eng::newCircle(strip->handGroup_, 0, 0, kSizeY / 2.5f);
  strip->marker_->alpha = 0.5f;
  strip->isVisible = false;
  // The background belongs to the strip, so a raw pointer will do and makes no ownership cycle.
  // The runtime's listeners below are held outside the strip and therefore take weak pointers.
  OldInventory* raw = strip.get();
  strip->background_->touch = [raw](eng::TouchEvent& e) { return raw->touchListener(e); };
  std::weak_ptr<OldInventory> weak = strip;
  auto& bus = eng::runtime();
  strip->listeners_.push_back(bus.add(
      "enterFrame",
      [weak](eng::Event&) {
        if (auto s = weak.lock()) s->enterFrame();
        return false;
      },
      strip));
  // Once the finger has left the strip the app-wide touches carry on its drag.
  strip->listeners_.push_back(bus.add(
      "touch",
      [weak](eng::Event& e) {
        auto s = weak.lock();
        // touchId_ is -1 while no drag runs, which keeps touches that began elsewhere out of the
        // strip.
        if (!s || e.get<int64_t>("id") != s->touchId_) return false;
        eng::TouchEvent t;
        t.phase = e.phase;
        t.id = e.get<int64_t>("id");
        t.x = e.get<float>("x");
        t.y = e.get<float>("y");
        t.time = e.time;
        return s->touchListener(t);
      },
      strip));
  strip->listeners_.push_back(bus.add(
      "crafting",
      [](eng::Event& e) {
        holdHeroFor(e.phase);
        return false;
      },
      strip));
  return strip;
}

OldInventoryItemPtr OldInventory::addItem(const std::string& imagePath, const std::string& itemName, bool silent) {
  if (!silent) {
    if (playSound) playSound(kPickupSound);
    else gameAudio().playSfx(gameAudio().loadSfx(kPickupSound));
  }
  auto item = eng::make<OldInventoryItem>(this);
  item->itemName = itemName;
  item->filename = imagePath;
  item->item = eng::newImage(item.get(), imagePath);
  // Pictures are fitted into a square of 0.7 * 39.4 = 27.58. One of 100 by 50 gets the scale
  // 0.2758, and itemsWidth grows by 27.58 + 5 = 32.58.
  const float fit = std::min(0.7f * kSizeY / item->item->width(), 0.7f * kSizeY / item->item->height());
  item->item->xScale = item->item->yScale = fit;
  itemsWidth += item->item->width() * fit + kSeparator;
  items_.push_back(item);
  refresh();
  // Inserting the marker moves it out of its former parent, so this both selects the item and
  // shows the marker. An existing selection stays. The marker's position is relative to its
  // parent, hence the zeros.
  if (!getSelectedItem()) item->insert(marker_);
  marker_->x = marker_->y = 0;
  return item;
}

void OldInventory::removeItem(const OldInventoryItemPtr& item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return;
  // This must take off exactly what addItem added, so the picture's scale must not change in
  // between. The marker has to leave the item before the item is removed, or it would go with it.
  itemsWidth -= item->item->width() * item->item->xScale + kSeparator;
  if (marker_->parent() == item.get()) handGroup_->insert(marker_);  // nothing selected now
  items_.erase(it);
  item->removeSelf();
  refresh();
}

OldInventoryItemPtr OldInventory::getSelectedItem() const {
  for (const auto& item : items_)
    if (marker_->parent() == item.get()) return item;
  return nullptr;
}

bool OldInventory::isSelected(const std::string& itemName) const {
  auto selected = getSelectedItem();
  return selected && selected->itemName == itemName;
}

void OldInventory::useSelectedItem() {
  if (auto selected = getSelectedItem()) removeItem(selected);
}

bool OldInventory::contains(const std::string& itemName) const {
  return std::any_of(items_.begin(), items_.end(), [&](const auto& i) { return i->itemName == itemName; });
}

void OldInventory::useItem(const std::string& itemName) {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if ((*it)->itemName == itemName) {
      removeItem(*it);
      return;
    }
  }
}

std::vector<InventoryRecord> OldInventory::serialize() const {
  std::vector<InventoryRecord> out;
  for (const auto& i : items_) out.push_back({i->itemName, i->filename});
  return out;
}

// The records are appended to the items already there. They hold no selection, so the first one
// takes the marker if nothing is selected.
void OldInventory::deserialize(const std::vector<InventoryRecord>& records) {
  for (const auto& r : records) addItem(r.filename, r.name);
}

// As in removeItem, the marker is brought out before the items go. itemsWidth returns to its
// starting value, the lone separator.
void OldInventory::clear() {
  handGroup_->insert(marker_);
  for (auto& i : items_) i->removeSelf();
  items_.clear();
  itemsWidth = kSeparator;
  offsetX = 0;
}

void OldInventory::refresh() {
  // The strip may be pulled 20 past either end: at itemsWidth 330.8 the range is -150.8 to 20. The
  // min keeps the lower bound below the upper for short strips; an empty one would otherwise give
  // 175, and std::clamp is undefined when its bounds are reversed.
  const float low = std::min(-kClampMargin, -(itemsWidth - kSizeX + kClampMargin));
  offsetX = std::clamp(offsetX, low, kClampMargin);
  for (size_t k = 0; k < items_.size(); ++k) {
    auto& item = items_[k];
    const float at = offsetX + kFirstItemX + kItemPitch * static_cast<float>(k);
    item->x = at;
    eng::TweenOptions o = eng::TweenOptions::over(200);
    o.set(eng::TweenProp::x, at);
    eng::transition().to(item, o);
  }
}

// The hit area is a square as wide as the shown picture is high. Items are placed relative to the
// strip, so its own position is added to theirs.
bool OldInventory::intersects(const OldInventoryItem& item, float px, float py) const {
  const float half = item.item->height() * item.item->yScale / 2;
  const float cx = x + item.x, cy = y + item.y;
  return px >= cx - half && px <= cx + half && py >= cy - half && py <= cy + half;
}

void OldInventory::click(float px, float py, double timeMs) {
  // A double tap counts anywhere on the strip, on an item or not: taps at 1000 and 1250 ms open
  // the panel. The second tap still selects the item under it.
  if (lastClick_ && timeMs - *lastClick_ < kDoubleTapMs) crafting().show();
  for (const auto& item : items_) {
    if (!intersects(*item, px, py)) continue;
    item->insert(marker_);
    marker_->x = marker_->y = 0;
    eng::Event e;
    e.name = "inventory";
    e.phase = "itemClick";
    e.set("itemName", item->itemName);
    eng::runtime().dispatch(e);
    break;
  }
  lastClick_ = timeMs;
}

bool OldInventory::touchListener(eng::TouchEvent& event) {
  if (event.phase == "began") {
    touchId_ = event.id;
    touchStartX_ = lastX_ = event.x;
    return true;
  }
  if (event.id != touchId_) return false;
  if (event.phase == "moved") {
    // A drag moves the strip and leaves it gliding at the finger's speed.
    const float step = event.x - lastX_;
    // The speed is per second at 60 frames: a step of 3 gives 180, and enterFrame divides by 60
    // again to glide on by 3.
    lastX_ = event.x;
    offsetX += step;
    speed = step * 60;
    refresh();
    return true;
  }
  if (event.phase == "ended" || event.phase == "cancelled") {
    // The finger is let go for a cancelled touch too, or enterFrame would stay idle. A tap needs a
    // free hero and less than 2 units between start and end, measured along x only.
    touchId_ = -1;
    auto& hero = sharedData().gnome;
    if (event.phase == "ended" && hero && !hero->busy() && std::abs(event.x - touchStartX_) < kTapDistance) {
      speed = 0;
      click(event.x, event.y, event.time);
      return true;
    }
  }
  return false;
}

void OldInventory::enterFrame() {
  if (touchId_ != -1) {
    return;  // the finger leads
  }
  if (std::abs(speed) > kMinSpeed) {
    offsetX += speed / 60;
    refresh();
    speed *= kDecay;
  } else {
    speed = 0;
  }
  // These are the resting ends, 20 inside the limits of refresh. At itemsWidth 330.8 the end is
  // -130.8, so a strip pulled to -150.8 returns in about ten frames. Speed directed outwards is
  // dropped, or it would work against the spring.
  const float end = std::min(0.0f, -(itemsWidth - kSizeX));
  if (offsetX < end) {
    offsetX += kSpringStep;
    if (speed < 0) speed = 0;
    refresh();
  } else if (offsetX > 0) {
    offsetX -= kSpringStep;
    if (speed > 0) speed = 0;
    refresh();
  }
}

}  // namespace tiptoe
