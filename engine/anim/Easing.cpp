/*
 * Turns elapsed time into a property value along a curve. The functions keep no state: they work
 * out progress from t and d, shape it, scale it by c and add b. Callers must keep d above zero, as
 * TweenService::tick does by passing 1 for a zero-length tween.
 */
#include "anim/Easing.h"

#include <cmath>
#include <numbers>

namespace eng::easing {

namespace {
constexpr double kPi = std::numbers::pi;
}

double linear(double t, double d, double b, double c) { return c * t / d + b; }

double inQuad(double t, double d, double b, double c) {
  double p = t / d;
  return c * p * p + b;
}

double outQuad(double t, double d, double b, double c) {
  double p = t / d;
  return -c * p * (p - 2) + b;
}

double inOutQuad(double t, double d, double b, double c) {
  // p runs from 0 to 2. At t = 75 and d = 100 it is 1.5, then 0.5 after the shift, which gives b +
  // 0.875 * c.
  double p = t / (d / 2);
  if (p < 1) return c / 2 * p * p + b;
  p -= 1;
  return -c / 2 * (p * (p - 2) - 1) + b;
}

double inCubic(double t, double d, double b, double c) {
  double p = t / d;
  return c * p * p * p + b;
}

double outCubic(double t, double d, double b, double c) {
  double p = t / d - 1;
  return c * (p * p * p + 1) + b;
}

double inOutCubic(double t, double d, double b, double c) {
  double p = t / (d / 2);
  if (p < 1) return c / 2 * p * p * p + b;
  p -= 2;
  return c / 2 * (p * p * p + 2) + b;
}

double inSine(double t, double d, double b, double c) { return -c * std::cos(t / d * (kPi / 2)) + c + b; }

double outSine(double t, double d, double b, double c) { return c * std::sin(t / d * (kPi / 2)) + b; }

double inOutSine(double t, double d, double b, double c) { return -c / 2 * (std::cos(kPi * t / d) - 1) + b; }

double outBounce(double t, double d, double b, double c) {
  double p = t / d;
  // 7.5625 is 2.75 squared, so the first arc reaches b + c exactly at p = 1 / 2.75. The later arcs
  // dip to 0.75, 0.9375 and 0.984375 of c.
  if (p < 1 / 2.75) return c * (7.5625 * p * p) + b;
  if (p < 2 / 2.75) {
    p -= 1.5 / 2.75;
    return c * (7.5625 * p * p + 0.75) + b;
  }
  if (p < 2.5 / 2.75) {
    p -= 2.25 / 2.75;
    return c * (7.5625 * p * p + 0.9375) + b;
  }
  p -= 2.625 / 2.75;
  return c * (7.5625 * p * p + 0.984375) + b;
}

double inBounce(double t, double d, double b, double c) { return c - outBounce(d - t, d, 0, c) + b; }

// Bounces out to the midpoint, then bounces in to the end.
double outInBounce(double t, double d, double b, double c) {
  if (t < d / 2) return outBounce(t * 2, d, b, c / 2);
  return inBounce(t * 2 - d, d, b + c / 2, c / 2);
}

double inExpo(double t, double d, double b, double c) {
  // The power alone would start at c / 1024 above b, so the start is returned exactly.
  if (t <= 0) return b;
  return c * std::pow(2.0, 10 * (t / d - 1)) + b;
}

double outExpo(double t, double d, double b, double c) {
  if (t >= d) return b + c;
  return c * (1 - std::pow(2.0, -10 * t / d)) + b;
}

}  // namespace eng::easing
