#pragma once
// The grain throw: a handful of grains scattered from one point, each flying its own arc to
// land near a target point, where they stay. The group goes behind everything else in its
// parent.
//
//   GrainThrow::create(layer, hand.x, hand.y, bowl.x, bowl.y, 0.32f, 12);
//
// Each grain draws its landing point (target x -45..45, target y -15..20), its arc height
// (80 +- 15) and its half-flight time (400 +- 30 ms). It rises for the half-flight time
// (sideways at an even pace, upwards easing out) and falls for another (sideways at an even
// pace, downwards easing in) to the landing point, turning 300 to 500 degrees in each half.
// The tweens hold the grains weakly: they stop with the group.
#include <memory>
#include <vector>

#include "render/Factories.h"

namespace tiptoe {

class GrainThrow : public eng::Group {
 public:
  static constexpr const char* kGrain = "images/Kitchen/ziarenko.png";
  static constexpr int kLandSpreadX = 45, kLandAbove = -15, kLandBelow = 20;
  static constexpr int kArcHeight = 80, kArcSpread = 15;
  static constexpr int kHalfFlightMs = 400, kHalfFlightSpread = 30;
  static constexpr int kMinTurn = 300, kMaxTurn = 500;

  // Front: `count` grains at (x, y) scaled by `scale`, thrown at once toward the target.
  static std::shared_ptr<GrainThrow> create(eng::ParentRef parent, float x, float y, float targetX, float targetY,
                                            float scale, int count);

  std::vector<eng::ImagePtr> grains;

 private:
  // View: the grains, each at (x, y) at that scale.
  static std::shared_ptr<GrainThrow> build(float x, float y, float scale, int count);
  // Controller: every grain on its own flight.
  void throwAt(float targetX, float targetY);
};

}  // namespace tiptoe
