#pragma once
// One picture of the on-screen controls: held down or not, and (jump, action, lizard) an endless
// pulse while something can be used.
#include <memory>
#include <string>

#include "anim/Tween.h"
#include "render/Factories.h"
#include "sources/controls/OfferedItem.h"

namespace tiptoe {

class ControlButton : public std::enable_shared_from_this<ControlButton> {
 public:
  static constexpr float kScale = 0.3f, kPressedScale = 0.33f;
  static constexpr float kRestAlpha = 0.5f;
  static constexpr double kPressMs = 50, kPulseHalfMs = 300;

  // The picture centred on (x, y) in parent (null: the stage), at kScale and kRestAlpha.
  static std::shared_ptr<ControlButton> create(eng::ParentRef parent, float x, float y, const std::string& path,
                                               float scale = kScale);

  eng::ImagePtr image;
  bool pressed = false;
  bool isShining = false;
  // A press stops a pulse first (jump, action and lizard buttons).
  bool pulses = false;
  eng::Tween shineTrans;
  // Action button only: the item on offer this frame, and the one a press is holding.
  std::weak_ptr<OfferedItem> item, itemr;

  void press();
  void release();
  void shine();
  void stopShine();

  float x() const { return image->x; }
  float y() const { return image->y; }

 private:
  void scaleTo(float magnitude, double ms, eng::Easing easing = {}, std::function<void(const eng::DisplayPtr&)> done = {});
  void pulseUp();
  eng::Tween scaleTween_;
  float baseScale_ = kScale;
};

}  // namespace tiptoe
