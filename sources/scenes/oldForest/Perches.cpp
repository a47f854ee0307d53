/*
 * Draws a new perch from the indices of the free ones and keeps the occupied flags in step.
 */
#include "sources/scenes/oldForest/Perches.h"

#include "files/Random.h"

namespace tiptoe {

std::optional<Perches::Perch> Perches::move(float fromX, float fromY) {
  std::vector<size_t> free;
  for (size_t i = 0; i < perches_.size(); ++i)
    if (!perches_[i].occupied) free.push_back(i);
  if (free.empty()) return std::nullopt;
  Perch& to = perches_[free[static_cast<size_t>(eng::random().range(0, static_cast<int>(free.size()) - 1))]];
  to.occupied = true;
  // The old perch is matched by exact float equality, so callers must pass stored coordinates, not
  // a bird's position in mid-flight.
  for (auto& p : perches_)
    if (&p != &to && p.x == fromX && p.y == fromY) p.occupied = false;
  return to;
}

eng::Vec2 Perches::flyOffPoint(float x) {
  // Pushes the draw outward: 40 becomes 540, -40 becomes -540, and 0 goes left to -500.
  const int d = eng::random().range(-100, 100);
  return {x + static_cast<float>(d > 0 ? d + 500 : d - 500), kFlyOffY};
}

}  // namespace tiptoe
