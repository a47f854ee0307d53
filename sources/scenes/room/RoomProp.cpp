#include "sources/scenes/room/RoomProp.h"

namespace tiptoe {

std::shared_ptr<RoomProp> RoomProp::create(eng::ParentRef parent, const std::string& path, float x, float y,
                                           float scale) {
  auto prop = eng::make<RoomProp>(parent.group);
  prop->name = path.empty() ? "prop" : path;
  if (!path.empty()) {
    prop->picture = eng::newImage(prop.get(), path);
    prop->picture->xScale = prop->picture->yScale = scale;
  }
  prop->x = x;
  prop->y = y;
  return prop;
}

void RoomProp::init(CustomScene& scene) { offer(scene, radius, offsetX, offsetY); }

bool RoomProp::use(const std::string& userName, const std::shared_ptr<Character>& user) {
  if (!onUse) return false;
  // The action may remove the prop (and with it the last holder of this function).
  auto action = onUse;
  return action(userName, user);
}

}  // namespace tiptoe
