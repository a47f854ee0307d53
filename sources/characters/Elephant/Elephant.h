#pragma once
// The elephant companion (objectName "elephant"): the largest animal, a 90 by 105 body centred on
// its origin with its feet 52.5 below, walking at 50 and never jumping. It keeps its "happy"
// animation whatever it does and updates itself (Base/Animal/Controller.h), so the scene's
// frame loop skips it and the pause freezes it. Made with new (parent, x, y, scale), the scale
// going to the skeleton.
#include <memory>

#include "sources/base/SkeltaAnimation.h"
#include "sources/characters/Base/Animal/Controller.h"

namespace tiptoe {

class Elephant final : public AnimalController {
 public:
  static constexpr float kDefaultScale = 0.32f;
  static constexpr float kSpeed = 50, kImpulse = 1.5f;
  static constexpr float kWidth = 90, kHeight = 105, kFeet = 52.5f;
  static constexpr const char* kFolder = "images/elephant/";

  static std::shared_ptr<Elephant> create(const eng::GroupPtr& parent, float x, float y,
                                          float scale = kDefaultScale);

  void jump() override {}
  const SkeltaLoad& skeleton() const { return view_; }

 protected:
  void updatePictures(const FrameEvent& frame) override;

 private:
  Elephant() = default;
  SkeltaLoad view_;
};

}  // namespace tiptoe
