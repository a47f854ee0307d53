#pragma once
// A recogniser of four swipes and of taps on the right half of the screen (module
// "miniGestures"), one of the touch controls no scene uses. A swipe is a movement of at least 10
// units within 300 ms of the touch's anchor; a slow drag is re-anchored every 100 ms (and can
// then no longer be a tap). Each touch is recognised once. A tap ends under 5 units from its
// start within 200 ms. App-wide touches only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sources/controls/AppTouch.h"
#include "sources/controls/joy2.h"

namespace tiptoe {

struct GestureRecord {
  std::string gesture;
};

class MiniGestures {
 public:
  static constexpr double kMaxGestDuration = 300, kReanchorMs = 100, kTapMs = 200;
  static constexpr float kMinDistance = 10, kTapDistance = 5;

  struct Gesture {
    const char* name;
    double angle, spread;  // degrees, y pointing down
  };
  static const std::vector<Gesture>& gestures();
  // Every gesture whose range holds the angle (0 to 360), ends included, in table order.
  static std::vector<std::string> gesturesAt(double angle);

  ~MiniGestures();
  void enable();
  void disable();
  bool touchListener(eng::TouchEvent& event);

  std::function<void(const GestureRecord&)> gestCallback;
  std::function<void(const TapRecord&)> tapCallback;

  int64_t touchID() const { return touchID_; }

 private:
  int64_t touchID_ = -1;
  double touchTime_ = 0;
  float startX_ = 0, startY_ = 0;
  bool movedOn_ = false;
  AppTouchListener app_;
};

}  // namespace tiptoe
