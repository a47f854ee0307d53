#pragma once
// The pigeon: flies, or flies off carrying the sheet away. Always animating; its tweens end
// with it (as every actor's do).
#include <memory>

#include "sources/animation/SkeletalActor.h"

namespace tiptoe::animation {

class Pigeon : public SkeletalActor {
 public:
  static constexpr const char* kFly = "Golab_leci";
  static constexpr const char* kFlyWithPaper = "Golab_leci_i_zabiera_kartke";
  static const ActorFiles kFiles;

  static std::shared_ptr<Pigeon> create(eng::ParentRef parent, float x, float y, float scale = 1);
  void fly();
  void flyWP();
};

}  // namespace tiptoe::animation
