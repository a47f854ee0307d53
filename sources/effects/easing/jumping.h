#pragma once
// A fall followed by two smaller bounces. The curve starts a little above b (49/729 of c).
namespace tiptoe::easing {

inline double jumpingShape(double t, double d) {
  constexpr double k = 10.0 / 17.0;
  constexpr double A = 0.5 + 0.5 * k;
  constexpr double B = 0.5 + 1.2 * k;
  double q = 0.5 + (d > 0 ? t / d : 1.0);
  // Break points belong to the earlier piece; both pieces give 1 there.
  if (q <= A) {
    double r = (q / A - 0.5) * 2;
    return r * r;
  }
  if (q <= B) {
    double s = (q - A) / (0.7 * k);
    double r = (s - 0.5) * 2;
    return 0.5 + 0.5 * r * r;
  }
  double s = (q - B) / (0.5 * k);
  double r = (s - 0.5) * 2;
  return 0.75 + 0.25 * r * r;
}

inline double jumping(double t, double d, double b, double c) { return b + c * jumpingShape(t, d); }

}  // namespace tiptoe::easing
