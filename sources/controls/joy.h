#pragma once
// A floating virtual stick on the left half of the screen (module "joy"), one of the touch
// controls no scene uses: the stick appears where a finger lands and reports the finger's
// offset as a vector no longer than 1 (full length at 40 units); the thumb follows
// horizontally only. One finger at a time; app-wide touches only.
#include <cstdint>
#include <functional>

#include "render/Factories.h"
#include "render/Shapes.h"
#include "sources/controls/AppTouch.h"

namespace tiptoe {

class Joystick {
 public:
  static constexpr float kRadius = 40, kThumbRadius = 20, kShownAlpha = 0.1f;

  Joystick();
  ~Joystick();
  void enable();
  void disable();
  bool touchListener(eng::TouchEvent& event);

  std::function<void()> beganCallback, endedCallback;
  std::function<void(float, float)> movedCallback;

  int64_t touchID() const { return touchID_; }
  float centerX() const { return centerX_; }
  float centerY() const { return centerY_; }
  const eng::CirclePtr& base() const { return base_; }
  const eng::CirclePtr& thumb() const { return thumb_; }

 private:
  int64_t touchID_ = -1;
  float centerX_ = 0, centerY_ = 0;
  eng::CirclePtr base_, thumb_;
  AppTouchListener app_;
};

}  // namespace tiptoe
