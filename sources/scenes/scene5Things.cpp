// The things to take and look at: the suitcase behind its lock and the tools in it, the can,
// the hat with the lock's number, the crafting hint, and the climb up the coat stand.
#include "core/Log.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/scenes/cloakroom/Suitcase.h"
#include "sources/base/UseSpot.h"
#include "sources/scenes/scene5.h"
#include "sources/sharedData.h"
#include "sources/ui/HintDialog/Class.h"
#include "sources/ui/Inventory/Inventory.h"
#include "sources/ui/Preview/Preview.h"
#include "sources/ui/minigames/CombinationLock/CombinationLock.h"

namespace tiptoe::scenes {

// The hat goes into the room layer and the can into the layer behind it, so the room's shelves and
// decoration are drawn over the can.
void scene5::buildThings() {
  const float cx = stage.cx, cy = stage.cy;
  hat = UseSpot::withPicture(stage.room, std::string(kFolder) + "kapelusz.png", cx + 218, cy - 76, s, 40);
  hat->name = "hat";
  hat->actionType = ActionType::PREVIEW;
  hat->onUse = [this](auto&, auto&) {
    openHatCloseUp();
    return false;
  };
  addObject(hat);

  can = UseSpot::withPicture(stage.back, std::string(kFolder) + "puszka.png", cx + 100, cy - 15, s, 40, 0, -30);
  can->name = "can";
  can->onUse = [this](auto&, auto&) {
    takeCan();
    return true;
  };
  addObject(can);
}

void scene5::openSuitcaseLock() {
  if (lockPanel && !lockPanel->removed()) return;
  // A new lock at each use, so its drums start at 1-1-1.
  lockPanel = CombinationLock::create(nullptr, stage.cx, stage.cy, kFolder);
  // The callback is stored in the panel itself, so a shared pointer in it would keep the panel
  // alive for good. Comparing with the current panel means that a late close of an old one can't
  // drop its successor.
  std::weak_ptr<CombinationLock> shown = lockPanel;
  lockPanel->successCallback = [this](MiniGame&) { suitcaseUnlocked(); };
  lockPanel->closeCallback = [this, shown] {
    if (lockPanel == shown.lock()) lockPanel.reset();
  };
  lockPanel->show();
  eng::log("scene5: lock shown");
}

void scene5::suitcaseUnlocked() {
  auto hero = gnome();
  if (!hero) return;
  // The lid, the sound and the noise wait for 500 ms of work, so the suitcase is checked again
  // when the action runs.
  hero->doSth(
      [this] {
        if (!suitcase || suitcase->removed()) return;
        playOpenSound();
        addNoise(kCaseNoise);
        suitcase->open();
        if (toolsSpot) toolsSpot->enable();
        eng::log("scene5: suitcase open");
      },
      kCaseWorkMs);
}

// The tools and the can may be taken in either order. Each method adds its own item and then looks
// for the other, so the hint comes with whichever is taken second.
void scene5::takeTools() {
  auto* bar = sharedInventory();
  if (!bar) return;
  bar->addItem(kToolsIcon, kToolsItem);
  eng::log("scene5: tools taken");
  if (bar->contains(kCanItem)) craftingHint();
}

// The inventory is checked before the can is removed; otherwise the can could vanish from the room
// without being gained.
void scene5::takeCan() {
  auto* bar = sharedInventory();
  if (!bar) return;
  if (can) can->removeSelf();
  bar->addItem(kCanIcon, kCanItem);
  eng::log("scene5: can taken");
  if (bar->contains(kToolsItem)) craftingHint();
}

void scene5::craftingHint() {
  HintDialog::getInstance()->showTutorial(Tutorial{{"tut_i7", "", {"crafting"}}});
}

// Follows openSuitcaseLock(): a use while the close-up is open does nothing, and the weak pointer
// avoids a cycle between the preview and its callback.
void scene5::openHatCloseUp() {
  if (closeUp && !closeUp->removed()) return;
  closeUp = Preview::create(nullptr, stage.cx, stage.cy, kHatCloseUp, gnome());
  std::weak_ptr<Preview> shown = closeUp;
  closeUp->closeCallback = [this, shown] {
    if (closeUp == shown.lock()) closeUp.reset();
  };
  closeUp->show();
  eng::log("scene5: hat close-up");
}

// A second use during a climb is ignored, so the 8000 ms movement isn't restarted. The hero goes
// to the leg's x and up to 35 above the content centre.
void scene5::climbLeg() {
  auto hero = gnome();
  if (!hero || hero->climbing() || !rightLeg) return;
  hero->climb(rightLeg->x, stage.cy + kClimbTopDy, kClimbMs, [this] {
    // The hero is fetched again, since he may be gone by the time the climb ends.
    if (auto h = gnome()) h->stop();
  });
}

}  // namespace tiptoe::scenes
