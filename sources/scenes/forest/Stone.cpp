/*
 * Lets the hero push a picture sideways by handing the work to a MovableObject. init() creates
 * that slider and links its move callback to the stone's own; use, release and the per-frame
 * update are then passed on to it. Until init() has run, they do nothing.
 */
#include "sources/scenes/forest/Stone.h"

#include <cmath>

#include "core/Log.h"
#include "sources/base/MovableObject.h"

namespace tiptoe {

std::shared_ptr<Stone> Stone::create(eng::ParentRef parent, float x, float y, float scale) {
  auto stone = eng::make<Stone>(parent.group);
  stone->name = "stone";
  stone->picture = eng::newImage(stone.get(), kPicture);
  stone->picture->xScale = stone->picture->yScale = scale;
  stone->x = x;
  stone->y = y;
  stone->actionType = ActionType::PUSH;
  return stone;
}

void Stone::init(CustomScene& scene) {
  auto self = shared_from_this();
  slide = MovableObject::extend(self, kSpeed, kMinX, kMaxX, kLeftSnap, kRightSnap);
  std::weak_ptr<Stone> weak = std::static_pointer_cast<Stone>(self);
  // The stone owns the slider, so a strong pointer here would form a cycle and neither would be
  // freed. The stone's callback is looked up at each move, so a scene may set it after init().
  slide->moveCallback = [weak] {
    if (auto s = weak.lock(); s && s->moveCallback) s->moveCallback();
  };
  offer(scene, kRadius);
}

bool Stone::use(const std::string& userName, const std::shared_ptr<Character>& user) {
  return slide ? slide->use(userName, user) : false;
}

void Stone::release() {
  if (!slide) return;
  // Read before release() can change it, so that letting go of a resting stone logs nothing.
  const bool wasMoving = slide->moving != MovableObject::Moving::None;
  slide->release();
  if (wasMoving) eng::log("stone: let go at x " + std::to_string(static_cast<int>(std::lround(x))));
}

void Stone::update(double seconds) {
  if (slide) slide->enterFrame(seconds);
}

}  // namespace tiptoe
