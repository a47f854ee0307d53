#pragma once
// One carried item of the pocket bar: a display group with an invisible touch square and the
// item's picture. Made by Inventory::addItem; the bar owns it until it is removed.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/Event.h"
#include "input/Touch.h"
#include "render/Factories.h"
#include "sources/ui/BaseButton/Guard.h"
#include "sources/ui/Inventory/Layout.h"

namespace tiptoe {

class Inventory;

class InventoryItem : public eng::Group {
 public:
  std::string itemName;  // compared case-sensitively by every query
  std::string filename;  // the picture path
  int posID = 0;         // slot; 0 is the selected item
  float disabled = inventory_layout::kPopTime;  // pop time left in seconds; no touches above 0
  bool inserted = false;                        // has joined the bar (landed)
  std::weak_ptr<Inventory> inventory;

  // Touch state.
  bool down = false;
  bool clickable = false;
  std::optional<int64_t> touchID;

  eng::RectPtr touchArea;
  eng::ImagePtr picture;

  // Hooks set by the bar: a tap, and the end of a drag.
  std::function<void(InventoryItem&)> onClick;
  std::function<void(InventoryItem&, eng::TouchEvent&)> onMoveEnded;
  // The item's touch member; the registered listener calls whatever it holds.
  std::function<bool(eng::TouchEvent&)> touchHandler;

  // Fields of the caller's own, kept with the item (a test tube keeps its colouring here).
  std::map<std::string, std::any> fields;
  template <class T>
  T get(const std::string& key, T fallback = T{}) const {
    auto it = fields.find(key);
    if (it == fields.end()) return fallback;
    if (auto* v = std::any_cast<T>(&it->second)) return *v;
    return fallback;
  }
  void set(const std::string& key, std::any value) { fields[key] = std::move(value); }

  bool arriving() const { return !inserted; }
  // The position this item glides to in the bar.
  float slotTargetX() const { return inventory_layout::slotX(posID); }

  // Builds the touch square and the picture and hooks the item up to touches and frames.
  void implementItem(const std::string& picturePath);
  // The per-frame step, given the frame's time stamp in ms.
  void frameStep(double nowMs);
  bool handleTouch(eng::TouchEvent& ev);

 private:
  double lastFrameMs_ = -1;
};

using InventoryItemPtr = std::shared_ptr<InventoryItem>;

// The last-touch guard of the inventory items, kept apart from the kit's.
struct InventoryTouchGuard : LastTouchGuard {
  explicit InventoryTouchGuard(eng::Engine&) {}
};
inline LastTouchGuard& inventoryTouchGuard() { return eng::Engine::current().service<InventoryTouchGuard>(); }

}  // namespace tiptoe
