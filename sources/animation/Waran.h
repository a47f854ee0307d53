#pragma once
// The monitor lizards as plain looping figures: Waran (front view, "radosc") and Waran2 (from
// the side, "animation"). Always animating; no members.
#include <memory>

#include "sources/animation/SkeletalActor.h"

namespace tiptoe::animation {

class Waran : public SkeletalActor {
 public:
  static const ActorFiles kFiles;
  static std::shared_ptr<Waran> create(eng::ParentRef parent, float x, float y, float scale = 1);
};

class Waran2 : public SkeletalActor {
 public:
  static const ActorFiles kFiles;
  static std::shared_ptr<Waran2> create(eng::ParentRef parent, float x, float y, float scale = 1);
};

}  // namespace tiptoe::animation
