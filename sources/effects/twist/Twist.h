#pragma once
// A short rotation wobble for any display object: to 10 degrees, over to -10, back to 0, in
// 400 ms. A wobble started during another overlaps it; the last to finish leaves 0.
#include "core/Display.h"

namespace tiptoe {

struct Twist {
  static constexpr double kOutMs = 100, kOverMs = 200, kBackMs = 100;
  static constexpr float kAngle = 10;
  static void performOn(const eng::DisplayPtr& object);
};

}  // namespace tiptoe
