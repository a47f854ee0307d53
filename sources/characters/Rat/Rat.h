#pragma once
// The rat companion (objectName "rat"): a 26 by 12 body centred on its origin, whatever its size
// factor f; drawn 0.07 x f, walking at 80 x f with an impulse of 0.5 x f x f and jumping at 300.
// One skeleton: "Rat_idle" and "Rat_walk" looping (the walk at three times the clock), "Rat_run"
// once for the jump. Made with auto, it updates itself and waits for enableKeyInput.
#include <memory>
#include <string>

#include "sources/base/SkeltaAnimation.h"
#include "sources/characters/animal.h"

namespace tiptoe {

class Rat final : public Animal {
 public:
  static constexpr float kPictureScale = 0.07f;
  static constexpr float kSpeed = 80, kImpulse = 0.5f, kJump = 300;
  static constexpr float kWidth = 26, kHeight = 12;
  static constexpr const char* kFolder = "images/rat/";

  static std::shared_ptr<Rat> create(bool automaticUpdate = false, float sizeFactor = 1);

  // "idle", "walk" or "jump"; the same name again changes nothing, another is only recorded.
  void setAnimation(const std::string& name);
  void jump() override;

  const std::string& activeSkeleton() const { return activeSkeleton_; }
  const std::string& animationState() const { return animationState_; }
  float animationSpeed() const { return animationSpeed_; }
  const SkeltaLoad& skeleton() const { return idle_; }
  const eng::GroupPtr& pictures() const { return pictures_; }

 protected:
  void updatePictures(const FrameEvent& frame) override;

 private:
  Rat() = default;
  void build(bool automaticUpdate, float sizeFactor);

  eng::GroupPtr pictures_;
  SkeltaLoad idle_;
  std::string activeSkeleton_ = "idle";
  std::string animationState_;
  float animationSpeed_ = 1;
};

}  // namespace tiptoe
