#pragma once
// The hamster wheel: a back stand, the wheel turning at 350 degrees a second counter-clockwise,
// the hamster in it and a front stand. Its parts are laid out at the given point in the group's
// own units; the group sits at its parent's origin (inserted into the parent when given).
#include <functional>
#include <memory>

#include "anim/Tween.h"
#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class Hamster;

class HamsterWheel : public WorldObject {
 public:
  static constexpr double kTurnDegrees = -350, kTurnMs = 1000;

  static std::shared_ptr<HamsterWheel> create(eng::ParentRef parent, float x, float y, float scale);

  eng::ImagePtr backStand, wheel, frontStand;
  std::shared_ptr<Hamster> hamster;
  std::function<void(HamsterWheel&)> turnOffCallback;

  // The wheel stops where it is.
  void turnOff();
  bool turning() const { return turning_; }

 private:
  void turn();
  bool turning_ = true;
  eng::Tween turn_;
};

}  // namespace tiptoe
