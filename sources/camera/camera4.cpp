/*
 * Lays out a world whose middle is 0,0: with the camera there, the border layer sits on the screen
 * centre, while staticGroup is put back on that centre at each placement.
 */
#include "sources/camera/camera4.h"

#include <sstream>

#include "core/Log.h"

namespace tiptoe {

namespace {
struct Made : camera4 {
  Made(double w, double h) : camera4(w, h) {}
};
}  // namespace

camera4::camera4(double width, double height) : FollowCamera(width, height), staticGroup(std::make_shared<eng::Group>()) {
  staticGroup->name = "camera.staticGroup";
  staticGroup->x = static_cast<float>(centreX());
  staticGroup->y = static_cast<float>(centreY());
}

std::shared_ptr<camera4> camera4::create(double width, double height) {
  return std::make_shared<Made>(width, height);
}

void camera4::onBoundariesSet() {
  std::ostringstream line;
  line << "camera4 bounds: minX " << minX() << ", maxX " << maxX() << ", minY " << minY() << ", maxY " << maxY();
  eng::log(line.str());
}

void camera4::placeBorder(double, double) {
  // Works from the position itself, not its distance from the centre: with centre 160, rate 2 and
  // position 50 the layer goes to 160 - 2 x 50 = 60.
  group2->x = static_cast<float>(centreX() - borderScaleX() * posX_);
  group2->y = static_cast<float>(centreY() - borderScaleY() * posY_);
  staticGroup->x = static_cast<float>(centreX());
  staticGroup->y = static_cast<float>(centreY());
}

}  // namespace tiptoe
