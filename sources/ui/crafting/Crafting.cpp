/*
 * Combines two inventory items directly in their bar, without the panel, then announces it and
 * plays a sound. craft2 makes all its checks before its first change, so a refusal leaves the bar
 * as it was.
 */
#include "sources/ui/crafting/Crafting.h"

#include "core/Event.h"
#include "sources/AppDelegate/Class.h"
#include "sources/base/customAudio.h"
#include "sources/const/Const.h"
#include "sources/ui/Inventory/Inventory.h"

namespace tiptoe {

Crafting::Crafting(eng::Engine&) {
  playSound = [](const eng::AudioHandle& sound) { gameAudio().playSfx(sound); };
}

const eng::AudioHandle& Crafting::upgradeSound() {
  // Looked up on first use and then kept. The flag is set even if the handle stays empty, so a
  // failed load is not repeated at each craft.
  if (!upgradeLoaded_) {
    // The shared sound table's copy when the constant tables are loaded, else our own.
    if (AppDelegate* app = findAppDelegate(); app && app->hasModule("Constants"))
      upgrade_ = app->getModule<Const>("Constants").Music.Upgrade;
    if (!upgrade_) upgrade_ = gameAudio().loadSfx(kUpgradeSound);
    upgradeLoaded_ = true;
  }
  return upgrade_;
}

bool Crafting::craft2(const InventoryItemPtr& itemA, const InventoryItemPtr& itemB) {
  if (!itemA || !itemB || itemA == itemB) return false;
  const Recipe* recipe = findRecipe(itemA->itemName, itemB->itemName);
  if (!recipe) return false;
  // Only two items that both sit in the same bar can be combined.
  auto bar = itemA->inventory.lock();
  if (!bar || bar != itemB->inventory.lock() || !itemA->inserted || !itemB->inserted || itemA->removed() ||
      itemB->removed())
    return false;

  RecipeResult result = recipe->result;
  // Both ingredients leave before the result is added, so the bar never has to hold all three.
  bar->removeItem(itemA);
  bar->removeItem(itemB);
  bar->refresh();
  bar->addItem(result.filename, result.itemName, true);

  eng::Event tut;
  tut.name = "TutEvent";
  tut.set("eType", std::string("crafting"));
  eng::runtime().dispatch(tut);

  if (playSound) playSound(upgradeSound());
  return true;
}

}  // namespace tiptoe
