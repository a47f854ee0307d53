#pragma once
// A hanging thing (a pot on a cord, a lamp shade): a picture with a body of its own outline
// that the hero sets turning as he walks through, and that clinks when anything else hits it.
//
//   auto pot = HangingObject::create(layer, HangingObject::kPicture, x, y, s);
//   scene.addObject(pot);   // init: body, pivot at the top middle, contacts
#include <memory>
#include <string>

#include "sources/items/ClinkingObstacle.h"

namespace tiptoe {

class HangingObject : public SwayingObstacle {
 public:
  static constexpr const char* kPicture = "images/pots/hanging.png";
  static constexpr double kKnockNoise = 0.05;
  static constexpr float kAngularDamping = 2, kHeroSpin = -2;
  static constexpr int kCoarseness = 2;

  // The picture centred at (x, y); its support is the middle of its top edge.
  static std::shared_ptr<HangingObject> create(eng::ParentRef parent, const std::string& imagePath, float x, float y,
                                               float scale);
  void init(CustomScene& scene) override;
  // The body's outline in content units about the object's origin: the picture's opaque
  // pixels, scaled by the object's scale (the picture's box when it cannot be read).
  const std::vector<eng::Vec2>& outline() const { return outline_; }

 protected:
  HangingObject() : SwayingObstacle(kKnockNoise) {}
  float spinFromHero(float heroVx) override { return kHeroSpin * heroVx; }

 private:
  std::vector<eng::Vec2> outline_;
};

}  // namespace tiptoe
