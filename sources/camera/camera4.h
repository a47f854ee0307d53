#pragma once
// The follow camera for worlds centred on 0,0 (the forest of the first level). It adds
// `staticGroup`, a layer pinned to the screen centre for pictures that never scroll. Its shake
// runs on a plain platform timer, so it goes on through the game's pause.
#include <memory>

#include "sources/camera/FollowCamera.h"

namespace tiptoe {

class camera4 : public FollowCamera {
 public:
  static std::shared_ptr<camera4> create(double width, double height);

  const eng::GroupPtr staticGroup;

 protected:
  camera4(double width, double height);
  double worldMiddleX() const override { return 0; }
  double worldMiddleY() const override { return 0; }
  void placeBorder(double dx, double dy) override;
  bool shakeIsTracked() const override { return false; }
  void onBoundariesSet() override;
};

}  // namespace tiptoe
