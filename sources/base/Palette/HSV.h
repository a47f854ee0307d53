#pragma once
// Hue, saturation, value (each 0..1, hue below 1) to red, green, blue (0..1).
#include <optional>

#include "sources/base/Palette/RGB.h"

namespace tiptoe::palette {

struct HSV {
  // No colour for a hue outside [0, 1).
  static std::optional<FloatRGB> toRGB(double h, double s, double v);
};

}  // namespace tiptoe::palette
