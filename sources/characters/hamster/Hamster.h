#pragma once
// The hamster of the hamster wheel: runs in the wheel, and can be sent off on a short run that
// ends in exhaustion or flung far to the left. Its skeleton steps at most about 30 times a
// second, each step by the whole time since the last, so the first step after a pause makes up
// the paused time. It listens for the app-wide "pause" and "resume" itself.
#include <memory>
#include <optional>
#include <vector>

#include "core/Engine.h"
#include "render/Factories.h"
#include "sources/base/SkeltaAnimation.h"

namespace tiptoe {

class Hamster : public eng::Group {
 public:
  static constexpr const char* kFolder = "images/hamster/";
  static constexpr double kMinStep = 0.0333;  // seconds
  static constexpr float kRun = 65, kFlingX = -500, kFlingY = -50;
  static constexpr double kRunMs = 700, kFlingMs = 1300;

  // At (x, y), inserted into parent when given; the scale is the skeleton's.
  static std::shared_ptr<Hamster> create(eng::ParentRef parent, float x, float y, float scale = 1);

  SkeltaLoad skeletonData;
  std::string objectName = "hamster";
  bool paused = false;
  std::optional<double> lastStep;  // ms of the last animation step

  // 65 units to the left in 700 ms, then "dead-tired".
  void run();
  // Unmirrored, "super-hamster", and off by (-500, -50) in 1300 ms.
  void throwAway();
  void pause() { paused = true; }
  void resume() { paused = false; }
  void enterFrame(double nowMs);

 private:
  std::vector<eng::EventBus::Id> listeners_;
};

}  // namespace tiptoe
