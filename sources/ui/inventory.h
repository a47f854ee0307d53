#pragma once
// The old inventory (module "inventory"): an earlier item strip, 200 by 40, with the queries and
// changes of the pocket bar (sources/ui/Inventory), a visible selection marker, and a double tap
// that opens the crafting panel. No scene uses it. While the crafting panel shows, the hero is
// held in its busy pose. A drag moves the strip; it keeps gliding and springs back to its ends.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Display.h"
#include "core/Engine.h"
#include "render/Factories.h"
#include "input/Touch.h"
#include "sources/other/game_state.h"

namespace tiptoe {

class OldInventoryItem : public eng::Group {
 public:
  std::string itemName, filename;
  eng::ImagePtr item;
};
using OldInventoryItemPtr = std::shared_ptr<OldInventoryItem>;

class OldInventory : public eng::Group {
 public:
  static constexpr float kSizeX = 200, kSizeYY = 40, kSizeY = 39.4f, kSeparator = 5;
  static constexpr double kDoubleTapMs = 300;
  static constexpr float kTapDistance = 2;
  static constexpr const char* kPickupSound = "sounds/GemImpact.wav";
  static constexpr const char* kMask = "images/inventorymask.png";

  ~OldInventory() override;
  // Hidden when made.
  static std::shared_ptr<OldInventory> create();

  OldInventoryItemPtr addItem(const std::string& imagePath, const std::string& itemName, bool silent = false);
  void removeItem(const OldInventoryItemPtr& item);
  OldInventoryItemPtr getSelectedItem() const;
  bool isSelected(const std::string& itemName) const;
  void useSelectedItem();
  bool contains(const std::string& itemName) const;
  std::vector<OldInventoryItemPtr> getItems() const { return items_; }
  // Removes the match in the highest position.
  void useItem(const std::string& itemName);
  std::vector<InventoryRecord> serialize() const;
  void deserialize(const std::vector<InventoryRecord>& records);
  void show() { isVisible = true; }
  void hide() { isVisible = false; }
  void clear();
  void refresh();
  bool intersects(const OldInventoryItem& item, float px, float py) const;
  // A tap at (px, py) at the time given (ms): a second one within 300 ms opens the crafting
  // panel; the item under it takes the marker and "inventory" "itemClick" is sent.
  void click(float px, float py, double timeMs);

  float offsetX = 0, speed = 0, itemsWidth = kSeparator;
  const eng::CirclePtr& marker() const { return marker_; }
  const eng::GroupPtr& handGroup() const { return handGroup_; }
  std::function<void(const std::string&)> playSound;  // tests listen here; default plays it

  bool touchListener(eng::TouchEvent& event);
  void enterFrame();

 private:
  OldInventory() = default;

  eng::RoundedRectPtr background_;
  eng::GroupPtr handGroup_;
  eng::CirclePtr marker_;
  std::vector<OldInventoryItemPtr> items_;
  int64_t touchId_ = -1;
  float touchStartX_ = 0, lastX_ = 0;
  std::optional<double> lastClick_;
  std::vector<uint64_t> listeners_;
};

}  // namespace tiptoe
