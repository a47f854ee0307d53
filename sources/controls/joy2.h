#pragma once
// A swipe stick on the left half of the screen with two direction arrows (module "joy2"), one
// of the touch controls no scene uses: the direction comes from the finger's last few points
// (the oldest of the last five to the newest), so a finger that stands still keeps its last
// direction; the arrow of that side lights up. A short touch (under 3 units, under 200 ms) is a
// tap. One finger at a time; app-wide touches only.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "render/Factories.h"
#include "sources/controls/AppTouch.h"

namespace tiptoe {

struct TapRecord {
  std::string name = "tap";
  float x = 0, y = 0;
};

class SwipeStick {
 public:
  static constexpr float kRadius = 40, kDeadZone = 3, kTapDistance = 3;
  static constexpr double kTapMs = 200;
  static constexpr size_t kTrail = 5;
  static constexpr const char* kArrow = "images/arrow.png";

  SwipeStick();
  ~SwipeStick();
  void enable();
  void disable();
  bool touchListener(eng::TouchEvent& event);

  std::function<void()> beganCallback, endedCallback;
  std::function<void(float, float)> movedCallback;
  std::function<void(const TapRecord&)> tapCallback;

  int64_t touchID() const { return touchID_; }
  bool leftOn() const { return left_; }
  bool rightOn() const { return right_; }
  const eng::ImagePtr& leftArrow() const { return leftArrow_; }
  const eng::ImagePtr& rightArrow() const { return rightArrow_; }

 private:
  void tintArrows();
  int64_t touchID_ = -1;
  float centerX_ = 0, centerY_ = 0;
  double touchTime_ = 0;
  std::deque<eng::Vec2> trail_;
  eng::ImagePtr leftArrow_, rightArrow_;
  bool left_ = false, right_ = false;
  AppTouchListener app_;
};

}  // namespace tiptoe
