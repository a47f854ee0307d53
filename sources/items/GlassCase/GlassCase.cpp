/*
 * Shows one of two stacked pictures, closed or open, and lets a lock-picking panel decide when to
 * swap them. A use only opens a fresh panel and reports the case as not used up; the panel's
 * callback later leads to lockOpened, which settles the inventory, the pictures and the offer in
 * one go. The flag set there turns away later uses.
 */
#include "sources/items/GlassCase/GlassCase.h"

#include "core/Log.h"
#include "sources/other/interactive_item.h"
#include "sources/ui/Inventory/Inventory.h"
#include "sources/ui/minigames/PickLock/Game.h"

namespace tiptoe {

std::shared_ptr<GlassCase> GlassCase::create(eng::ParentRef parent, float x, float y) {
  auto glassCase = eng::make<GlassCase>(nullptr);
  glassCase->name = "glassCase";
  glassCase->closed = eng::newImage(glassCase.get(), kClosedPicture);
  glassCase->closed->xScale = glassCase->closed->yScale = kPictureScale;
  glassCase->open = eng::newImage(glassCase.get(), kOpenPicture);
  glassCase->open->xScale = glassCase->open->yScale = kPictureScale;
  glassCase->open->x = kOpenX;
  glassCase->open->y = kOpenY;
  glassCase->open->isVisible = false;
  glassCase->requiredItem = RequiredItem{kPickItem, {}};
  // The panel lies in the screen's root group, not in the case: it must go with the case.
  glassCase->addFinalizeListener([](eng::DisplayObject& self) { static_cast<GlassCase&>(self).dropGame(); });
  return assemble(glassCase, parent.group, x, y);
}

void GlassCase::init(CustomScene& scene) {
  if (auto item = offer(scene, kRadius)) item->groupAvatar = std::static_pointer_cast<eng::Group>(shared_from_this());
}

bool GlassCase::use(const std::string&, const std::shared_ptr<Character>&) {
  if (open_ || removed()) return false;
  // A panel left from an earlier try is removed first, so the case has at most one.
  dropGame();
  const auto& m = eng::display();
  game = picklock::Game::create(nullptr, m.centerX(), m.centerY());
  // The case owns the panel and the panel holds this callback; a shared pointer here would tie the
  // two into a cycle.
  std::weak_ptr<GlassCase> weak = std::static_pointer_cast<GlassCase>(shared_from_this());
  game->openCallback = [weak](MiniGame&) {
    if (auto self = weak.lock(); self && !self->removed()) self->lockOpened();
  };
  if (!game->show()) eng::log("GlassCase: the lock is not shown");
  return false;
}

void GlassCase::lockOpened() {
  if (open_) return;
  // Set before the items change hands, so a repeated call cannot give a second sun.
  open_ = true;
  if (Inventory* bar = sharedInventory()) {
    bar->useItem(kPickItem);
    bar->addItem(kSunPicture, kSunItem);
  }
  if (closed && !closed->removed()) closed->removeSelf();
  open->isVisible = true;
  disable();
}

void GlassCase::dropGame() {
  if (game && !game->removed()) game->removeSelf();
  game.reset();
}

}  // namespace tiptoe
