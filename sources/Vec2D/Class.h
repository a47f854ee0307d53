#pragma once
// Two-component vector used by flying characters. Multiplication takes only a number on the
// right; anything else does not compile.
#include <array>
#include <cmath>
#include <utility>

namespace tiptoe {

class Vec2D {
 public:
  double x = 0, y = 0;

  Vec2D() = default;
  Vec2D(double x_, double y_) : x(x_), y(y_) {}
  explicit Vec2D(const std::array<double, 2>& xy) : x(xy[0]), y(xy[1]) {}

  void init(double x_ = 0, double y_ = 0) {
    x = x_;
    y = y_;
  }

  static Vec2D average(const Vec2D& a, const Vec2D& b) { return {(a.x + b.x) * 0.5, (a.y + b.y) * 0.5}; }

  Vec2D perpendicular() const { return {-y, x}; }
  double length() const { return std::sqrt(x * x + y * y); }
  std::pair<double, double> xy() const { return {x, y}; }

  // Turns the vector in place by `angle` radians, keeping its length.
  Vec2D& rotate(double angle) {
    double len = length();
    double dir = std::atan2(y, x) + angle;
    x = len * std::cos(dir);
    y = len * std::sin(dir);
    return *this;
  }

  // In place. A zero vector stays zero (callers normalise only vectors of some length).
  Vec2D& normalize() {
    double len = length();
    if (len > 0) {
      x /= len;
      y /= len;
    }
    return *this;
  }

  friend Vec2D operator+(const Vec2D& a, const Vec2D& b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2D operator-(const Vec2D& a, const Vec2D& b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2D operator*(const Vec2D& a, double k) { return {a.x * k, a.y * k}; }
  bool operator==(const Vec2D&) const = default;
};

// r = a x b for three-component lists.
inline void crossProduct(const std::array<double, 3>& a, const std::array<double, 3>& b,
                         std::array<double, 3>& r) {
  std::array<double, 3> out{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  r = out;
}

}  // namespace tiptoe
