#pragma once
// The older window (front sources/devices/Window/Class): a window already open, its sash drawn
// swung out, curtains on a rod and a sign under it. Its curtains and sash sway all the time.
// It offers itself with the sign glowing, but using it changes nothing.
//
//   auto window = Window::create(layer, x, y, scale);
//   scene.addObject(window);
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class Window : public WorldObject {
 public:
  static constexpr const char* kWindow = "images/new_scene12/window/window.png";
  static constexpr const char* kRod = "images/new_scene12/window/rod.png";
  static constexpr const char* kLeftCurtain = "images/new_scene12/window/left_curtain.png";
  static constexpr const char* kRightCurtain = "images/new_scene12/window/right_curtain.png";
  static constexpr const char* kJamb = "images/new_scene12/window/jamb.png";
  static constexpr const char* kSign = "images/new_scene12/tabliczka.png";

  static constexpr float kRadius = 50, kOffsetX = 150, kOffsetY = 80;
  static constexpr double kShineIntensity = 1;
  static constexpr double kSwayRate = 1.5;
  // The open sash's corner offsets (0 upper left, 1 lower left, 2 lower right, 3 upper right).
  static constexpr float kOpenCorners[4][2] = {{0, 10}, {10, -20}, {-580, -10}, {-580, -10}};

  static std::shared_ptr<Window> create(eng::ParentRef parent, float x, float y, float scale);
  static std::shared_ptr<Window> build();

  // Offers the window (radius 50, offsets 150 and 80) with its sign as the glowing part.
  void init(CustomScene& scene) override;
  // Does nothing: the window stays on offer.
  bool use(const std::string&, const std::shared_ptr<Character>&) override { return false; }
  void update(double seconds) override;

  eng::ImagePtr leftCurtain, rightCurtain, jamb, sign;
  double time = 0;
};

}  // namespace tiptoe
