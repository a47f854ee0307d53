#pragma once
// The two sides of the screen as two buttons (module "twoSideControl"), one of the touch controls
// no scene uses: a finger landing right of the middle band (a fifth of the screen's width) is
// the right button, left of it the left one; one finger per side. App-wide touches only.
#include <cstdint>
#include <functional>

#include "sources/controls/AppTouch.h"

namespace tiptoe {

class TwoSideControl {
 public:
  ~TwoSideControl();
  void enable();
  // Also forgets both fingers, without the release hooks.
  void disable();
  bool touchListener(eng::TouchEvent& event);

  std::function<void()> onLeftClick, onRightClick, onLeftRelease, onRightRelease;

  int64_t leftTouch() const { return left_; }
  int64_t rightTouch() const { return right_; }

 private:
  int64_t left_ = -1, right_ = -1;
  AppTouchListener app_;
};

}  // namespace tiptoe
