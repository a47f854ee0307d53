#pragma once
// Poses a loaded skeleton from its animation state and updates its world transform, so the
// next draw shows the state's current time.
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"
#include "sources/base/SkeltaAnimation.h"

namespace tiptoe {

inline void poseSkeleton(const SkeltaLoad& load) {
  if (!load.skeleton || !load.state) return;
  load.state->apply(*load.skeleton);
  load.skeleton->updateWorldTransform();
}

}  // namespace tiptoe
