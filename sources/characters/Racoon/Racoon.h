#pragma once
// The racoon companion (objectName "racoon"): a 22.5 by 45 body centred on its origin, walking at
// 60 and jumping at 220 without a picture of its own. Two skeletons: "profil" (looping "idle"
// and "walk-out1") and "szop" above it, the holding pose. Objects use it for their own moves:
// hold () shows the holding pose until its next turn, and goTo (x, callback) walks it there
// automatically, keeping its facing, then calls back once. Its pictures are redrawn at most
// once per 0.04 s of game time, advanced by the whole gathered time.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sources/base/SkeltaAnimation.h"
#include "sources/characters/Base/Holder.h"
#include "sources/characters/animal.h"

namespace tiptoe {

class Racoon final : public Animal, public Holder {
 public:
  static constexpr float kPictureScale = 0.15f;
  static constexpr float kSpeed = 60, kImpulse = 0.5f, kJump = 220;
  static constexpr float kWidth = 22.5f, kHeight = 45;
  static constexpr double kRedraw = 0.04;
  static constexpr const char* kFolder = "images/racoon/";

  static std::shared_ptr<Racoon> create(bool automaticUpdate = false);

  // "idle", "walk" or "hold"; the same name again changes nothing, another is only recorded.
  void setAnimation(const std::string& name);
  void jump() override;
  // The shared turn without the removal check; walking ends the holding pose.
  void go(Direction direction) override;
  void hold() override;
  void goTo(float targetX, std::function<void()> callback = {}) override;

  bool isHolding() const override { return isHolding_; }
  const std::string& activeSkeleton() const { return activeSkeleton_; }
  const std::string& animationState() const { return animationState_; }
  double animationTime() const { return animationTime_; }
  std::optional<float> autoTargetX() const { return autoTargetX_; }
  const SkeltaLoad& skeleton(const std::string& key) const { return key == "szop" ? szop_ : profil_; }
  const eng::GroupPtr& pictures() const { return pictures_; }

 protected:
  void updatePictures(const FrameEvent& frame) override;
  void finalizeAnimal() override { autoCallback_ = nullptr; }

 private:
  Racoon() = default;
  void build(bool automaticUpdate);
  void checkArrival();

  eng::GroupPtr pictures_;
  SkeltaLoad profil_, szop_;
  std::string activeSkeleton_ = "profil";
  std::string animationState_;
  bool isHolding_ = false;
  double animationTime_ = 0;
  std::optional<float> autoTargetX_;
  std::function<void()> autoCallback_;
};

}  // namespace tiptoe
