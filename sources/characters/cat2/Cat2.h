#pragma once
// The cat with a stalking skeleton beside its idle one: it idles and walks like the caged cat,
// and it can sneak up on a point and pounce. Two skeletons share its group and only the one in
// use shows and steps: the idle skeleton for "idle" and "walk", the attack skeleton for "sneak"
// and "jump". Asking for the animation it already plays changes nothing.
#include <memory>
#include <string>

#include "sources/characters/cat/Cat.h"

namespace tiptoe {

class Cat2 : public Cat {
 public:
  static constexpr const char* kAttackAtlas = "Kot.atlas";
  static constexpr const char* kAttackSkeleton = "Kot.json";
  static constexpr const char* kSneak = "Skradanie_K";
  static constexpr const char* kPounce = "Skok_K";
  static constexpr float kSneakSpeed = 50;
  static constexpr float kPounceMix = 0.5f;

  // Logs "catCreate". Throws eng::SkeletalError when a skeleton file cannot be read.
  static std::shared_ptr<Cat2> create(eng::ParentRef parent, float x, float y, float scale = 1);

  std::shared_ptr<eng::Skeleton> attackSkeleton;
  std::shared_ptr<eng::AnimationState> attackState;
  std::string animationState = "idle";  // "idle", "walk", "sneak" or "jump"

  // One of "idle", "walk", "sneak", "jump"; nothing when it is the current one.
  void setAnimation(const std::string& name) override;
  // Creeps to x at half the walking speed, then idles and calls back once.
  void sneakTo(float x, std::function<void()> callback);

 protected:
  void advanceAnimation(float dt) override;

 private:
  bool attacking() const { return animationState == "sneak" || animationState == "jump"; }
};

}  // namespace tiptoe
