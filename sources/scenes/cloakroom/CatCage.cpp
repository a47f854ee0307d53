/*
 * Builds the cage's pictures and swaps them once, from shut to open.
 */
#include "sources/scenes/cloakroom/CatCage.h"

namespace tiptoe {

// Later children are drawn in front, so the order of creation matters: the cat layer comes after
// both cages and before the door. The open picture sits 25 units further right than the shut one
// (205 against 180).
std::shared_ptr<CatCage> CatCage::create(eng::ParentRef parent, float cx, float cy, float scale) {
  auto cage = eng::make<CatCage>(parent.group);
  cage->name = "catCage";
  cage->cage = eng::newImage(cage.get(), kCagePicture);
  cage->cage->xScale = cage->cage->yScale = scale;
  cage->cage->x = cx + kCageDx;
  cage->cage->y = cy + kCageDy;
  cage->openCage = eng::newImage(cage.get(), kOpenPicture);
  cage->openCage->xScale = cage->openCage->yScale = scale;
  cage->openCage->x = cx + kOpenDx;
  cage->openCage->y = cy + kOpenDy;
  cage->openCage->isVisible = false;
  cage->catLayer = eng::newGroup(cage.get());
  cage->catLayer->name = "catLayer";
  cage->door = UseSpot::withPicture(cage.get(), kDoorPicture, cx + kDoorDx, cy + kDoorDy, scale, kDoorRadius);
  cage->door->name = "cageDoor";
  cage->door->actionType = ActionType::USE;
  return cage;
}

void CatCage::open() {
  // Opening is one way; a second call changes nothing.
  if (open_) return;
  open_ = true;
  cage->isVisible = false;
  door->isVisible = false;
  openCage->isVisible = true;
}

}  // namespace tiptoe
