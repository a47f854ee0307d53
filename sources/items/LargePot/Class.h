#pragma once
// A large pot standing in the way: fixed in place, it wobbles when the hero brushes it and
// clinks at each extreme of the wobble while it is still wide.
//
//   auto pot = LargePot::create(layer, LargePot::kPicture, x, y, 0.5f, 1, s);
//   scene.addObject(pot);   // init: its static body and contacts
#include <memory>
#include <optional>
#include <string>

#include "sources/items/ClinkingObstacle.h"

namespace tiptoe {

class LargePot : public ClinkingObstacle {
 public:
  static constexpr const char* kPicture = "images/pots/large.png";
  static constexpr double kClockRate = 15;          // its clock runs 15 times faster
  static constexpr double kTouchNoise = 0.05, kClinkNoise = 0.01;
  static constexpr float kPower = 7;                // degrees
  static constexpr float kPowerDrain = 5;           // degrees per second
  static constexpr float kClinkAt = 0.8f, kClinkPower = 1;

  // The picture at (x, y) with that anchor; `body` absent: a sensor box over the picture.
  static std::shared_ptr<LargePot> create(eng::ParentRef parent, const std::string& imagePath, float x, float y,
                                          float anchorX, float anchorY, float scale,
                                          std::optional<eng::FixtureDef> bodyParameters = std::nullopt);
  void init(CustomScene& scene) override;

  float power() const { return power_; }
  bool right() const { return right_; }
  eng::FixtureDef bodyParameters;

 protected:
  LargePot() : ClinkingObstacle(kClockRate) {}
  void touched(eng::CollisionEvent& e) override;
  void step(double seconds) override;

 private:
  float power_ = 0;
  bool right_ = false;
};

}  // namespace tiptoe
