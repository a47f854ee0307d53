#pragma once
// The main follow camera: its world has the content centre as its middle. Its short shake
// runs on the tracked timers, so it stops with the game's pause; `shake2` is a long shake on a
// plain platform timer.
#include <memory>

#include "sources/camera/FollowCamera.h"

namespace tiptoe {

class camera : public FollowCamera {
 public:
  // View size in content units (the scenes pass the actual content size divided by the
  // content scale factor).
  static std::shared_ptr<camera> create(double width, double height);

  // Every 15 ms, `ticks` times: offsets drawn within +-strength in steps of 0.0001, then
  // strength *= 1 - (i / ticks)^2 with i the ticks already done; at rest after the last one.
  // Neither the game's pause nor a flush of the tracked timers reaches it.
  void shake2(double strength = 10, int ticks = 0);

 protected:
  using FollowCamera::FollowCamera;
  double worldMiddleX() const override { return centreX(); }
  double worldMiddleY() const override { return centreY(); }
  bool shakeIsTracked() const override { return true; }
};

}  // namespace tiptoe
