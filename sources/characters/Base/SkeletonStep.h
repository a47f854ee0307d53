#pragma once
// One animation step of a skeletal figure: pose the skeleton from its animation state, compute
// its world transform (which redraws it), then advance the state by dt. A figure that stops
// stepping keeps the last pose drawn.
#include <memory>

#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"

namespace tiptoe {

inline void stepSkeleton(eng::Skeleton& skeleton, eng::AnimationState& state, float dt) {
  state.apply(skeleton);
  skeleton.updateWorldTransform();
  state.update(dt);
}

}  // namespace tiptoe
