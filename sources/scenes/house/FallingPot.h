#pragma once
// The flower pot the ivy drops: a picture on a small dynamic square that walking characters
// can stand on. It acts only when it meets the shared floor or the hero: the scene's `onImpact`
// runs with the impact point, whether the hero was hit, and the pot goes. Met anything else (a
// ledge, the porch, a sill) it stays where it comes to rest and does nothing.
//
//   auto pot = FallingPot::create(houseDetails, hero->x, cy - 300);
//   pot->onImpact = [this](float x, float y, bool hitHero) { ... };
#include <functional>
#include <memory>

#include "physics/Body.h"
#include "render/Factories.h"
#include "sources/characters/Base/OneWayPlatform.h"

namespace tiptoe {

class FallingPot : public eng::Group, public OneWayPlatform {
 public:
  static constexpr const char* kPicture = "images/scene3/doniczka.png";
  static constexpr float kPictureScale = 0.4f, kHalfSide = 10;

  // Falling from (x, y), spinning at a random whole 360 to -360 degrees a second.
  static std::shared_ptr<FallingPot> create(eng::ParentRef parent, float x, float y);

  std::function<void(float x, float y, bool hitHero)> onImpact;
  eng::Body body() const { return body_; }
  bool landed() const { return landed_; }

 private:
  void impact(bool hitHero);
  eng::Body body_;
  bool landed_ = false;
};

// The dirt of a broken pot: 21 small squares flung from the impact point, each fading out over
// 1.5 s and then removed.
void dirtBurst(eng::Group& parent, float x, float y);

}  // namespace tiptoe
