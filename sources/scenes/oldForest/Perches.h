#pragma once
// The branches of the old forest where its three little birds sit: five perches, each either
// taken or free. A touched bird leaves its perch for a free one drawn at random; the new one is
// drawn while the old one still counts as taken, so a bird never comes back to where it was.
#include <optional>
#include <vector>

#include "core/Display.h"

namespace tiptoe {

class Perches {
 public:
  struct Perch {
    float x = 0, y = 0;
    bool occupied = false;
  };

  explicit Perches(std::vector<Perch> perches) : perches_(std::move(perches)) {}

  // Takes a free perch drawn at random and frees the one at (fromX, fromY), if any; none when
  // every perch is taken (then nothing changes).
  std::optional<Perch> move(float fromX, float fromY);
  const std::vector<Perch>& all() const { return perches_; }

  // Where a bird at x flies off to before it turns to its new perch: 500 to 600 units to one
  // side, far above the screen.
  static eng::Vec2 flyOffPoint(float x);
  static constexpr float kFlyOffY = -300;

 private:
  std::vector<Perch> perches_;
};

}  // namespace tiptoe
