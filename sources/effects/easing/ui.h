#pragma once
// Pop-in curve: overshoots by a quarter at half time and settles on the end value.
namespace tiptoe::easing {

inline double ui(double t, double d, double b, double c) {
  double p = d > 0 ? t / d : 1.0;
  return b + c * (4 * p * p * p - 9 * p * p + 6 * p);
}

}  // namespace tiptoe::easing
