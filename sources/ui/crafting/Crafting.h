#pragma once
// Crafting: the recipes at work. craft2 is what play uses, when one inventory item is dropped
// onto another; the crafting panel is a modal 3 by 3 grid of the carried items in which items
// are combined by dragging one onto another.
//
// One for the running engine (crafting()). The panel is built once by init, hidden until
// shown, and never destroyed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/Audio.h"
#include "core/Engine.h"
#include "render/Factories.h"
#include "sources/ui/Inventory/Item.h"
#include "sources/ui/crafting/Recipes.h"

namespace tiptoe {

class Inventory;

// One cell of the panel: the inventory item it shows and where it sits.
class CraftingPanelItem : public eng::Group {
 public:
  InventoryItemPtr base;
  int gridX = 0, gridY = 0;
  int64_t touchID = -1;  // the touch dragging it; -1 after a drop
  eng::RectPtr touchArea;
  eng::ImagePtr picture;
};
using CraftingPanelItemPtr = std::shared_ptr<CraftingPanelItem>;

class Crafting {
 public:
  explicit Crafting(eng::Engine& engine);
  Crafting(const Crafting&) = delete;
  Crafting& operator=(const Crafting&) = delete;

  static constexpr int kGridSize = 3;
  static constexpr float kCellPitch = 70;
  static constexpr double kFadeMs = 300;
  static constexpr double kSnapMs = 100;
  static constexpr const char* kUpgradeSound = "sounds/Upgrade.wav";

  const std::vector<Recipe>& recipes() const { return tiptoe::recipes(); }
  const Recipe* findRecipe(const std::string& a, const std::string& b) const { return tiptoe::findRecipe(a, b); }

  // Combines two landed items of one bar: both go, the result pops in silently, the tutorial
  // hears "crafting" and the upgrade sound plays. False, changing nothing, without a recipe.
  bool craft2(const InventoryItemPtr& itemA, const InventoryItemPtr& itemB);

  // The panel.
  void init();
  void show();
  void hide();
  CraftingPanelItemPtr addItem(const InventoryItemPtr& inventoryItem, int gx, int gy);
  void removeItem(const CraftingPanelItemPtr& panelItem);
  CraftingPanelItemPtr getItem(int gx, int gy) const;
  static bool isInsideGrid(int gx, int gy) { return gx >= 0 && gx < kGridSize && gy >= 0 && gy < kGridSize; }
  bool craft(const CraftingPanelItemPtr& cellItem, const CraftingPanelItemPtr& droppedItem);
  // Centre of cell (gx, gy) relative to the panel's centre.
  static eng::Vec2 cellCentre(int gx, int gy) {
    return {static_cast<float>(gx - 1) * kCellPitch, static_cast<float>(gy - 1) * kCellPitch};
  }
  // The cell a point relative to the panel's centre falls in (halves round upward).
  static int cellOf(float offset);

  eng::GroupPtr group;
  eng::GroupPtr itemGroup;
  eng::RectPtr backdrop;
  eng::RoundedRectPtr card, closeButton;
  bool inited = false;
  bool shown = false;
  std::vector<CraftingPanelItemPtr> items;

  // How crafting plays its sound; the audio service unless replaced.
  std::function<void(const eng::AudioHandle&)> playSound;
  const eng::AudioHandle& upgradeSound();

 private:
  bool dragTouch(const CraftingPanelItemPtr& item, eng::TouchEvent& ev);
  void snapTo(const CraftingPanelItemPtr& item, int gx, int gy);
  void destroyLeaving();

  eng::AudioHandle upgrade_;
  bool upgradeLoaded_ = false;
  // Items of a hidden panel that wait for the fade-out to end before they go.
  std::vector<CraftingPanelItemPtr> leaving_;
};

inline Crafting& crafting() { return eng::Engine::current().service<Crafting>(); }

}  // namespace tiptoe
