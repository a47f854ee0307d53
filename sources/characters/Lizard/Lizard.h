#pragma once
// The lizard companion (objectName "lizard"): the smallest animal, a 31.5 by 10.5 body whose
// bottom edge is its origin (its feet), walking at 50 and jumping at 410, so it fits under what
// stops the hero and reaches higher. Two skeletons draw it: "walk" (looping "walk-side") and
// "idle" above it ("Jaszczurka_Idle" once, resting on its last frame, and "Jaszczurka_Jump"
// once). The scene's frame loop updates it; it takes the keys when made.
#include <memory>
#include <string>

#include "sources/base/SkeltaAnimation.h"
#include "sources/characters/animal.h"

namespace tiptoe {

class Lizard final : public Animal {
 public:
  static constexpr float kPictureScale = 0.07f;
  static constexpr float kSpeed = 50, kImpulse = 0.5f, kJump = 410;
  static constexpr float kWidth = 31.5f, kHeight = 10.5f;
  static constexpr const char* kWalkFolder = "images/characters/lizard/animation/walk-side/";
  static constexpr const char* kIdleFolder = "images/characters/lizard/animation/";

  static std::shared_ptr<Lizard> create();

  // "idle", "walk" or "jump"; the same name again changes nothing, another is only recorded.
  void setAnimation(const std::string& name);
  void jump() override;

  const std::string& activeSkeleton() const { return activeSkeleton_; }
  const std::string& animationState() const { return animationState_; }
  const SkeltaLoad& walkSkeleton() const { return walk_; }
  const SkeltaLoad& idleSkeleton() const { return idle_; }
  const eng::GroupPtr& pictures() const { return pictures_; }

 protected:
  void updatePictures(const FrameEvent& frame) override;

 private:
  Lizard() = default;
  void build();
  const SkeltaLoad& active() const { return activeSkeleton_ == "walk" ? walk_ : idle_; }

  eng::GroupPtr pictures_;
  SkeltaLoad walk_, idle_;
  std::string activeSkeleton_ = "idle";
  std::string animationState_;
};

}  // namespace tiptoe
