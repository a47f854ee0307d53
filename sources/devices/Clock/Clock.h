#pragma once
// The pendulum wall clock of the cloakroom: a decoration whose hands turn visibly fast (the
// long hand once in 10 s, the short one once in 120 s) and whose two cords sway, so the room
// looks alive. It offers no action and takes no touches; it stands still while the game is
// paused and goes on from where it stood.
#include <array>
#include <memory>

#include "render/Factories.h"
#include "sources/base/UpdateController.h"

namespace tiptoe {

class Clock : public eng::Group, public UpdateController {
 public:
  static constexpr const char* kFolder = "images/new_scene5/zegar/";
  static constexpr double kDegreesPerSecond = 36;  // the long hand
  static constexpr float kShortHandOffset = -30;
  static constexpr int kTwelveHours = 12 * 360;

  // The clock at (x, y), inserted into parent when one is given, scaled by scale, at a random
  // time of its dial.
  static std::shared_ptr<Clock> create(eng::ParentRef parent, float x, float y, float scale = 1);

  eng::ImagePtr sznurek1, sznurek2, zegar;
  std::array<eng::ImagePtr, 2> wskazowka;  // short hand, long hand
  double time = 0;  // the running angle of the long hand, degrees

  void update(double seconds) override;
};

}  // namespace tiptoe
