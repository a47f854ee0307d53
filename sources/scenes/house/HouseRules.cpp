/*
 * Computes its answers from the arguments alone and keeps no state between calls.
 */
#include "sources/scenes/house/HouseRules.h"

#include <algorithm>
#include <cmath>

namespace tiptoe::house {

BirdRest birdRestPoint(Spot dock, Spot hero, bool talkTriggered, bool talkEnded, Spot centre) {
  if (hero.x > kStrainFromX && hero.x < kStrainToX && !talkEnded) {
    const float dx = dock.x - hero.x, dy = dock.y - hero.y;
    const float d = std::hypot(dx, dy);
    if (!(d > 0)) return {dock, true};  // the hero at the dock itself: no direction to strain in
    // A hero 300 from the dock gives min(220, 260) = 220, and one at 100 gives 60. At 30 the pull
    // is -10: the point falls behind the dock, still 40 from the hero.
    const float pull = std::min(kStrainReach, d - kStrainShortOf);
    return {{dock.x - dx / d * pull, dock.y - dy / d * pull}, true};
  }
  if (!talkTriggered) return {centre, false};
  return {{centre.x - 100, centre.y - 57}, false};
}

bool porchHop(float x, float y, bool onGround, bool busy, bool jumping) {
  return x > kPorchFromX && x < kPorchToX && y > kPorchBelowY && onGround && !busy && !jumping;
}

}  // namespace tiptoe::house
