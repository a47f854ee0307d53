#pragma once
// A copy of the main camera whose shake runs on a plain platform timer (it goes on through
// the game's pause) and that has no long shake.
#include <memory>

#include "sources/camera/FollowCamera.h"

namespace tiptoe {

class camera2 : public FollowCamera {
 public:
  static std::shared_ptr<camera2> create(double width, double height);

 protected:
  using FollowCamera::FollowCamera;
  double worldMiddleX() const override { return centreX(); }
  double worldMiddleY() const override { return centreY(); }
  bool shakeIsTracked() const override { return false; }
};

}  // namespace tiptoe
