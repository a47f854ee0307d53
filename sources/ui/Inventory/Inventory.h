#pragma once
// The pocket bar at the left edge of the screen that holds the items the hero carries. One for
// the whole run, made at start-up and kept in sharedData().inventory.
//
// An added item pops in large at the screen centre and joins the bar about 1.3 s later; only
// then does it count for the queries, the selection and the save. The selected item is always
// the one in slot 0. Dragging one item onto another asks crafting to combine them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/Audio.h"
#include "core/Event.h"
#include "render/Factories.h"
#include "sources/other/game_state.h"
#include "sources/ui/BaseButton/Controller.h"
#include "sources/ui/Inventory/Item.h"

namespace tiptoe {

// The toggle under slot 0: an invisible but touchable rounded square, a kit button.
class InventoryToggle : public eng::RoundedRect, public BaseButton {
 public:
  InventoryToggle() : eng::RoundedRect(40, 40, 5) {}
};

class Inventory : public eng::Group, public SavedInventory {
 public:
  static constexpr const char* kPocketPicture = "images/UI/inventory/kieszen.png";
  static constexpr const char* kDefaultItemPicture = "images/new_scene11/paleta.png";
  static constexpr const char* kPickupSound = "sounds/GemImpact.wav";

  // Builds the bar hidden and closed, inserts it into parent (if any), places it at (x, y) and
  // scales it by scale.
  static std::shared_ptr<Inventory> create(eng::ParentRef parent, float x, float y, float scale = 1);

  // Parts (View).
  eng::GroupPtr mainLayer;  // slides sideways
  eng::ImagePtr pocket;
  std::shared_ptr<InventoryToggle> button;
  eng::GroupPtr itemLayer;  // landed items in slot order
  eng::GroupPtr parkLayer;  // arriving items
  eng::RectPtr hand;        // sits inside the selected item
  eng::GroupPtr handGroup;  // off the display; holds the hand while nothing is selected

  bool open = false;
  double lastActivityTime = 0;  // ms of the last touch on the bar or the last addItem
  double lastEventTime = 0;     // ms of the last frame

  // Gives the new item back; callers may keep fields of their own on it. silent mutes the
  // pickup sound only.
  InventoryItemPtr addItem(const std::string& imagePath, const std::string& itemName, bool silent = false);
  // Removes a landed item; anything else is left alone.
  void removeItem(const InventoryItem* item);
  void removeItem(const InventoryItemPtr& item) { removeItem(item.get()); }
  // Removes the landed item of that name in the highest slot.
  void useItem(const std::string& itemName);
  void useSelectedItem();
  InventoryItemPtr getSelectedItem() const;
  bool isSelected(const std::string& itemName) const;
  bool contains(const std::string& itemName) const;
  std::vector<InventoryItemPtr> getItems() const;  // landed, in slot order
  InventoryItemPtr getFirstItem() const;
  std::vector<InventoryItemPtr> arrivingItems() const;
  void refresh();
  void clear() override;
  void show() { isVisible = true; }
  void hide() { isVisible = false; }

  // The story model's save and load of "inventory.json".
  std::vector<InventoryRecord> serialize() const override;
  // Keeps the records but puts nothing back in the bar: every level start and restart empties
  // it anyway, and bringing the items back would pop each one in with its sound at launch.
  void deserialize(const std::vector<InventoryRecord>& records) override;
  const std::vector<InventoryRecord>& savedRecords() const { return savedRecords_; }

  void moveItemToPos(InventoryItem& item, int slot);
  void updateItemsRotation();

  // Per-frame step of the bar.
  void enterFrame(const eng::Event& frame);
  void update(float dt);
  void finalize();

  // Called by the items.
  void itemTapped(InventoryItem& item);
  void itemDropped(InventoryItem& item);
  void land(InventoryItem& item);

  eng::AudioHandle pickupSound;
  // How the bar plays its sound; the audio service unless replaced.
  std::function<void(const eng::AudioHandle&)> playSound;

 private:
  void buildView();
  void implementController();

  std::vector<InventoryRecord> savedRecords_;
  eng::EventBus::Id frameListener_ = 0;
  bool seenFrame_ = false;
};

using InventoryPtr = std::shared_ptr<Inventory>;

// The bar in sharedData().inventory, or null.
Inventory* sharedInventory();

}  // namespace tiptoe
