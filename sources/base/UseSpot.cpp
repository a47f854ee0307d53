/*
 * Builds usable spots, offers them to the scene through init and hands each use to the owner's
 * onUse. The factories only place and dress the spot; fields set before init take part in the
 * offer. A spot given a target copies its position every update.
 */
#include "sources/base/UseSpot.h"

#include "sources/other/interactive_item.h"

namespace tiptoe {

std::shared_ptr<UseSpot> UseSpot::create(eng::ParentRef parent, float x, float y, float radius, float offsetX,
                                         float offsetY) {
  auto spot = eng::make<UseSpot>(parent.group);
  spot->name = "useSpot";
  spot->x = x;
  spot->y = y;
  spot->radius = radius;
  spot->offsetX = offsetX;
  spot->offsetY = offsetY;
  return spot;
}

std::shared_ptr<UseSpot> UseSpot::withPicture(eng::ParentRef parent, const std::string& path, float x, float y,
                                              float scale, float radius, float offsetX, float offsetY) {
  auto spot = create(parent, x, y, radius, offsetX, offsetY);
  spot->avatar = spot->addPicture(path, scale);
  return spot;
}

std::shared_ptr<UseSpot> UseSpot::hiddenCircle(eng::ParentRef parent, float x, float y, float radius) {
  auto spot = create(parent, x, y, radius);
  eng::newCircle(spot.get(), 0, 0, radius);
  spot->isVisible = false;
  return spot;
}

eng::ImagePtr UseSpot::addPicture(const std::string& path, float scale) {
  // Overwrites the "useSpot" name given by create.
  name = path;
  picture = eng::newImage(this, path);
  picture->xScale = picture->yScale = scale;
  return picture;
}

// Follows at once, so the spot is in place before its first update.
void UseSpot::keepTo(const eng::DisplayPtr& target) {
  target_ = target;
  follow();
}

void UseSpot::follow() {
  auto target = target_.lock();
  // When the target is gone, the spot stays where it last was.
  if (!target || target->removed()) return;
  x = target->x;
  y = target->y;
}

void UseSpot::init(CustomScene& scene) {
  auto item = offer(scene, radius, offsetX, offsetY);
  if (!item) return;
  if (jumpUse) item->jumpUseFlag = true;
  // Runs last, so it can override what the offer and jumpUse have set.
  if (tune) tune(*item);
}

void UseSpot::update(double) { follow(); }

bool UseSpot::use(const std::string& userName, const std::shared_ptr<Character>& user) {
  // Without an action the answer is false, so the item is not disabled.
  if (!onUse) return false;
  // The action may replace itself or remove the spot (and with it the last holder of onUse).
  auto action = onUse;
  return action(userName, user);
}

}  // namespace tiptoe
