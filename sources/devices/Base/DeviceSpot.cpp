/*
 * Builds a usable spot, either a hidden circle or a visible picture, and offers it to a scene. The
 * factories only make and place the object; init registers it within its radius and then lets tune
 * adjust the resulting item, so tune has to be set before init runs.
 */
#include "sources/devices/Base/DeviceSpot.h"

#include "sources/other/interactive_item.h"

namespace tiptoe {

std::shared_ptr<DeviceSpot> DeviceSpot::create(eng::Group* parent, float x, float y, float radius) {
  auto spot = std::make_shared<DeviceSpot>();
  spot->name = "useSpot";
  spot->radius = radius;
  eng::newCircle(spot.get(), 0, 0, radius);
  spot->isVisible = false;
  return assemble(spot, parent, x, y);
}

std::shared_ptr<DeviceSpot> DeviceSpot::around(eng::Group* parent, const std::string& picturePath, float x, float y,
                                         float radius) {
  auto spot = std::make_shared<DeviceSpot>();
  spot->name = "useSpot";
  spot->radius = radius;
  spot->picture = eng::newImage(spot.get(), picturePath);
  return assemble(spot, parent, x, y);
}

void DeviceSpot::init(CustomScene& scene) {
  auto item = offer(scene, radius);
  if (tune) tune(*item);
}

}  // namespace tiptoe
