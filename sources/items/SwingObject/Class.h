#pragma once
// A swinging thing (a pot on a bracket): the large pot's look on a dynamic body of a circle
// and a box, spun hard by the hero walking through and clinking loudly when anything else
// hits it.
//
//   auto pot = SwingObject::create(layer, SwingObject::kPicture, x, y, 0.5f, 0.2f, s);
//   scene.addObject(pot);   // init: body, pivot at its origin, contacts
#include <memory>
#include <optional>
#include <string>

#include "sources/items/ClinkingObstacle.h"

namespace tiptoe {

class SwingObject : public SwayingObstacle {
 public:
  static constexpr const char* kPicture = "images/pots/swinging.png";
  static constexpr double kKnockNoise = 0.15;
  static constexpr float kAngularDamping = 5;
  static constexpr int kMinSpin = 800, kMaxSpin = 1100;  // degrees per second

  static eng::FixtureDef defaultCircle() { return eng::FixtureDef::circle(20); }
  static eng::FixtureDef defaultBox() { return eng::FixtureDef::box(5, 10, 10, 0); }

  // The picture at (x, y) with that anchor; the circle's and the box's shapes (absent: the
  // defaults) get the hanging mask. Its support is its origin.
  static std::shared_ptr<SwingObject> create(eng::ParentRef parent, const std::string& imagePath, float x, float y,
                                             float anchorX, float anchorY, float scale,
                                             std::optional<eng::FixtureDef> circle = std::nullopt,
                                             std::optional<eng::FixtureDef> box = std::nullopt);
  void init(CustomScene& scene) override;

  eng::FixtureDef circle, box;

 protected:
  SwingObject() : SwayingObstacle(kKnockNoise) {}
  // Leftward walking spins it clockwise-positive, rightward the other way.
  float spinFromHero(float heroVx) override;
};

}  // namespace tiptoe
