/*
 * Builds the suitcase as a use spot with its pictures in layers, and opens it once.
 */
#include "sources/scenes/cloakroom/Suitcase.h"

#include "sources/other/interactive_item.h"

namespace tiptoe {

std::shared_ptr<Suitcase> Suitcase::create(eng::ParentRef parent, float x, float y, float scale) {
  auto bag = eng::make<Suitcase>(parent.group);
  bag->name = "case";
  bag->x = x;
  bag->y = y;
  bag->radius = kRadius;
  bag->offsetX = kItemDx;
  bag->actionType = ActionType::USE;
  bag->openPicture = eng::newImage(bag.get(), kOpenPicture);
  bag->openPicture->xScale = bag->openPicture->yScale = scale;
  bag->openPicture->x = kOpenX;
  bag->openPicture->y = kOpenY;
  bag->openPicture->isVisible = false;
  // The tools are visible from the start and merely lie behind the shut picture, so hiding that
  // picture in open is what reveals them.
  bag->tools = eng::newImage(bag.get(), kToolsPicture);
  // A scale of 0.32 gives the tools 0.176.
  bag->tools->xScale = bag->tools->yScale = kToolsScale * scale;
  bag->tools->x = kToolsX;
  bag->tools->y = kToolsY;
  bag->shutPicture = eng::newImage(bag.get(), kShutPicture);
  bag->shutPicture->xScale = bag->shutPicture->yScale = scale;
  bag->avatar = bag->shutPicture;
  return bag;
}

void Suitcase::open() {
  if (open_) return;
  open_ = true;
  openPicture->isVisible = true;
  shutPicture->isVisible = false;
  // The suitcase may have no item, hence the check.
  if (auto item = iparent()) item->disable();
}

}  // namespace tiptoe
