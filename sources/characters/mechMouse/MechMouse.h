#pragma once
// The first mechanical mouse: one picture, anchored at its centre, patrolling 150 units each way.
// Fed, it grows to 1.7 times and turns red; it can run at a point and go home.
//
//   auto mouse = MechMouse::create(layer, x, y, scale);
//   mouse->mutatedCallback = [](MechMouseBase& m) { m.attack(heroX); };
//   scene.addObject(mouse);   // offered within 35 units, with the "cheese" selected
#include <memory>

#include "render/Factories.h"
#include "sources/characters/Base/MechMouseBase.h"

namespace tiptoe {

class MechMouse : public MechMouseBase {
 public:
  static constexpr const char* kPicture = "images/scene16/MYSZ.png";
  static constexpr const char* kNewPicture = "images/new_scene6/mysz.png";
  static constexpr float kGrowth = 1.7f, kRed = 0.3f, kAttackStop = 50;

  static std::shared_ptr<MechMouse> create(eng::ParentRef parent, float x, float y, float scale, bool newLook = false);

  eng::ImagePtr picture;

  void mutate() override;
  // Faces the target and runs at it (stopping 50 units short when it lies to the left).
  void attack(float targetX) override;

 protected:
  Patrol patrol() const override { return {150, 1500, eng::easing::inOutQuad}; }
  eng::DisplayPtr fading() override { return picture; }
};

}  // namespace tiptoe
