/*
 * Splits the hue circle into six sectors and blends between v and p inside each.
 */
#include "sources/base/Palette/HSV.h"

#include <cmath>

namespace tiptoe::palette {

std::optional<FloatRGB> HSV::toRGB(double h, double s, double v) {
  // Written as a negation so that NaN is refused too.
  if (!(h >= 0 && h < 1)) return std::nullopt;
  int i = static_cast<int>(std::floor(6 * h));
  double f = 6 * h - i;
  double p = v * (1 - s);
  double q = v * (1 - f * s);
  double t = v * (1 - (1 - f) * s);
  // Hue 0.25 with s and v at 1 gives i = 1, f = 0.5, q = 0.5, so {0.5, 1, 0}.
  switch (i) {
    case 0: return FloatRGB{v, t, p};
    case 1: return FloatRGB{q, v, p};
    case 2: return FloatRGB{p, v, t};
    case 3: return FloatRGB{p, q, v};
    case 4: return FloatRGB{t, p, v};
    default: return FloatRGB{v, p, q};
  }
}

}  // namespace tiptoe::palette
