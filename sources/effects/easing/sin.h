#pragma once
// Swing curve: two and a quarter half-waves, ending on the end value.
#include <cmath>
#include <numbers>

namespace tiptoe::easing {

inline double sin(double t, double d, double b, double c) {
  double p = d > 0 ? t / d : 1.0;
  return b + c * std::sin(4.5 * std::numbers::pi * p);
}

}  // namespace tiptoe::easing
