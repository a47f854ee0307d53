/*
 * Stacks the grains on one point, placing them rather than the group, so throwAt() works in the
 * same coordinates as x and y.
 */
#include "sources/effects/GrainThrow/Effect.h"

namespace tiptoe {

std::shared_ptr<GrainThrow> GrainThrow::build(float x, float y, float scale, int count) {
  auto effect = std::make_shared<GrainThrow>();
  effect->name = "grainThrow";
  for (int i = 0; i < count; ++i) {
    auto grain = eng::newImage(effect.get(), kGrain);
    grain->x = x;
    grain->y = y;
    grain->xScale = grain->yScale = scale;
    effect->grains.push_back(std::move(grain));
  }
  return effect;
}

}  // namespace tiptoe
