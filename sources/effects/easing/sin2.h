#pragma once
// Shake curve: four and a half waves; it ends back on the start value, not on b + c.
#include <cmath>
#include <numbers>

namespace tiptoe::easing {

inline double sin2(double t, double d, double b, double c) {
  double p = d > 0 ? t / d : 1.0;
  return b + c * std::sin(9 * std::numbers::pi * p);
}

}  // namespace tiptoe::easing
