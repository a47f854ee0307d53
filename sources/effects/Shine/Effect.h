#pragma once
// The hint sparkle: an empty group at alpha 0.55 that, on each burst, scatters `count` short-
// lived stars over the disc of `radius` around its origin. Bursts may overlap; the group stays
// for the next one. Each star cancels its tweens when it goes (they hold it weakly).
#include <memory>

#include "render/Factories.h"

namespace tiptoe {

class Shine : public eng::Group {
 public:
  static constexpr const char* kStar = "images/UI/hints/blask.png";
  static constexpr float kAlpha = 0.55f;
  static constexpr float kDefaultRadius = 30;
  static constexpr int kDefaultCount = 20;
  static constexpr double kMaxDelayMs = 500, kMinGrowMs = 500, kMaxGrowMs = 1000;

  static std::shared_ptr<Shine> create(eng::ParentRef parent, float x, float y, float radius = kDefaultRadius,
                                       int count = kDefaultCount);

  float radius = kDefaultRadius;
  int count = kDefaultCount;

  // One burst.
  void shine();
  // The star blend: colour SRC_COLOR / DST_ALPHA, alpha ONE_MINUS_DST_COLOR / SRC_ALPHA_SATURATE.
  static eng::Material starMaterial();
};

}  // namespace tiptoe
