#pragma once
// Distance between two points, the measure of every nearness test in the game. An absent point
// stands for (999999, 999999), so "distance below a radius" is false when either side is missing.
#include <cmath>
#include <memory>
#include <optional>

namespace tiptoe::math {

struct Point {
  double x = 0, y = 0;
};

constexpr double kAbsentCoordinate = 999999;

inline double distance(std::optional<Point> p, std::optional<Point> q) {
  Point a = p.value_or(Point{kAbsentCoordinate, kAbsentCoordinate});
  Point b = q.value_or(Point{kAbsentCoordinate, kAbsentCoordinate});
  double dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

// Anything with numeric x and y (display objects, records); a null pointer is an absent point.
template <class P>
std::optional<Point> pointOf(const P* p) {
  if (!p) return std::nullopt;
  return Point{static_cast<double>(p->x), static_cast<double>(p->y)};
}
template <class P>
std::optional<Point> pointOf(const std::shared_ptr<P>& p) {
  return pointOf(p.get());
}

template <class A, class B>
double distance(const A* a, const B* b) {
  return distance(pointOf(a), pointOf(b));
}
template <class A, class B>
double distance(const std::shared_ptr<A>& a, const std::shared_ptr<B>& b) {
  return distance(pointOf(a), pointOf(b));
}

// What the registry key "mathModule" holds.
struct MathModule {
  double (*distance)(std::optional<Point>, std::optional<Point>) = &math::distance;
};

}  // namespace tiptoe::math
