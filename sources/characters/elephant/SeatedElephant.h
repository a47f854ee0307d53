#pragma once
// The elephant of a later chapter (not the companion): seated on a stool, afraid of a mouse,
// it climbs down and stands happy on the ground, or tips over frozen.
//
//   auto elephant = SeatedElephant::create(layer, x, y, s);   // seated, "micefobia"
//   elephant->getDown();                                       // "zejscie", then on the ground
//   elephant->fallDownCallback = [] { ... };
//   elephant->fallDown();                                      // tips to -60 degrees, frozen
//
// It steps on the update mixin, so the app-wide pause freezes it and resume clears the freeze
// of fallDown too.
#include <functional>
#include <memory>
#include <string>

#include "core/Display.h"
#include "render/Factories.h"
#include "sources/base/SkeltaAnimation.h"
#include "sources/base/UpdateController.h"

namespace tiptoe {

class SeatedElephant : public eng::Group, public UpdateController {
 public:
  static constexpr const char* kFolder = "images/elephant/";
  static constexpr const char* kSeated = "krzeslo";
  static constexpr const char* kGround = "ziemia";
  static constexpr const char* kChair = "images/scene16/taboret.png";
  static constexpr const char* kClimbDown = "zejscie";
  static constexpr float kGroundDx = -550, kGroundDy = -100;
  static constexpr float kTipTo = -60;
  static constexpr double kTipMs = 350;

  static std::shared_ptr<SeatedElephant> create(eng::ParentRef parent, float x, float y, float scale);

  void setState(const std::string& name);
  void getDown();
  void fallDown();
  void update(double seconds) override;

  const std::string& state() const { return state_; }
  SkeltaLoad& skeletonOf(const std::string& name) { return name == kGround ? ground : seated; }
  SkeltaLoad seated, ground;
  eng::GroupPtr group, skeletonGroup;  // the current state's skeleton group
  eng::ImagePtr chair;
  std::function<void()> fallDownCallback;

 private:
  void init();
  std::string state_;
};

}  // namespace tiptoe
