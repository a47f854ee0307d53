#pragma once
// A floating star (front sources/items/Star/Star) that the hero collects by touching it. It
// bobs 3 units above and below its place, 700 ms each way, starting after a random wait of up
// to a second. Its body is a static sensor circle of half the picture's width times the scale,
// on whatever scene shows (not one of the scene's bodies): anything else passes through it.
//
//   auto star = Star::create(layer, x, y, 0.3f);
//   star->collectCallback = [](Star&) { ... };   // then the star removes itself
#include <functional>
#include <memory>
#include <optional>

#include "anim/Timers.h"
#include "physics/Body.h"
#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace eng {
struct CollisionEvent;
}

namespace tiptoe {

class Star : public WorldObject {
 public:
  static constexpr const char* kPicture = "images/items/star/star.png";
  static constexpr const char* kCollector = "gnome";
  static constexpr float kFloatDistance = 3;
  static constexpr double kFloatMs = 700;
  static constexpr int kMaxStartDelayMs = 1000;

  static std::shared_ptr<Star> create(eng::ParentRef parent, float x, float y, float scale);

  eng::ImagePtr picture;
  eng::Body body;
  std::optional<float> startY;  // remembered on the first float
  std::function<void(Star&)> collectCallback;

  // Toward startY - distance in ms (in-out quadratic), then again the other way, for ever.
  void floatBy(float distance, double ms);

 private:
  bool collision(eng::CollisionEvent& e);
  eng::Timer startTimer_;
};

}  // namespace tiptoe
