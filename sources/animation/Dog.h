#pragma once
// The dog: growls holding its ball, lets the ball go, barks. Always animating; its skeleton
// can glow like a usable object's.
#include <functional>
#include <memory>

#include "sources/animation/SkeletalActor.h"

namespace tiptoe::animation {

class Dog : public SkeletalActor {
 public:
  static constexpr const char* kGrowl = "Pies_warczy_z_pilka";
  static constexpr const char* kDrop = "Pies_wypuszcza_pilke";
  static constexpr const char* kIdle = "Pies_IDLE_bez_pilki";
  static constexpr const char* kBark = "Pies_szczeka";
  static const ActorFiles kFiles;

  static std::shared_ptr<Dog> create(eng::ParentRef parent, float x, float y, float scale = 1);

  bool barking = false;
  // Drops the ball once; when that ends the callback runs (when given), then the idle loop
  // starts at once.
  void ball(std::function<void()> callback = {});
  void bark();

 private:
  std::function<void()> ballCallback_;
};

}  // namespace tiptoe::animation
