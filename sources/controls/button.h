#pragma once
// Press-and-hold touch rectangles (module "button"), one of the touch controls no scene uses:
// a button calls onClick when a finger lands on it and onRelease when that finger lifts or
// slides off it onto the empty screen. Buttons made while the set is disabled stay hidden and
// deaf until enable().
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "render/Shapes.h"
#include "sources/controls/AppTouch.h"

namespace tiptoe {

class HoldButton : public eng::RoundedRect {
 public:
  using eng::RoundedRect::RoundedRect;
  bool isPressed = false;
  int64_t touchID = -1;
  std::function<void()> onClick, onRelease;

  bool touchListener(eng::TouchEvent& event);
  void release();
};

class HoldButtons {
 public:
  ~HoldButtons();
  std::shared_ptr<HoldButton> create(float x, float y, float width, float height);
  void enable();
  void disable();
  // Releases every pressed button held by the touch (moves and lifts that no button took).
  bool globalTouchListener(eng::TouchEvent& event);

  bool enabled() const { return enabled_; }
  const std::vector<std::shared_ptr<HoldButton>>& buttons() const { return buttons_; }

 private:
  void attach(HoldButton& b);
  std::vector<std::shared_ptr<HoldButton>> buttons_;
  bool enabled_ = false;
  AppTouchListener app_;
};

}  // namespace tiptoe
