#pragma once
// The parrot companion (registry key "Parrot"): the hero's talking bird. It has no body and is no
// item; it only flies after a target and flaps. Scenes make one, call goTo with a point beside
// the hero every frame, send it off the top of the screen with getOut and call it back with
// getIn before a conversation in which it speaks.
//
//   auto parrot = Parrot::create(sceneGroup, 0, 0);   // or (nullptr, 0, 0), then insert it
//   parrot->x = ...; parrot->y = ...;                  // the scene places it when it shows
//   parrot->goTo(hero.x - 50, followY);                // every frame while following
//   parrot->getOut(cx, -300);                          // away: goTo is ignored until getIn
//   parrot->getIn(hero.x - 50, followY);
//
// Flight: straight at the target at 100 units per second while farther than 100 units, then at
// the remaining distance per second, so it slows down smoothly and never "arrives"; a new target
// takes effect on the next frame. Facing (the group's horizontal scale, 1 = looking right) is
// decided at each call from where the parrot is then, and not revised during the flight.
//
// The wings beat at most about 30 steps a second and not at all while the parrot is more than
// 50 units above the top of the screen; the time it spends there is dropped. Pause (the update
// mixin) freezes flight and wings without making up the paused time. Removing the parrot drops
// its listeners.
#include <memory>
#include <optional>
#include <string>

#include "core/Display.h"
#include "sources/base/SkeltaAnimation.h"
#include "sources/base/UpdateController.h"

namespace tiptoe {

class Parrot : public eng::Group, public UpdateController {
 public:
  static constexpr float kDefaultScale = 0.25f;
  static constexpr float kMaxSpeed = 100;           // content units per second
  static constexpr double kAnimationStep = 0.033333;  // seconds between wing steps, at least
  static constexpr float kHiddenAbove = 50;          // above the screen's top by more: no wing steps
  static constexpr float kSkeletonX = -32, kSkeletonY = 10;
  static constexpr const char* kFolder = "images/parrot/";
  static constexpr const char* kAtlas = "papuga.atlas";
  static constexpr const char* kSkeleton = "papuga.json";
  static constexpr const char* kAnimation = "fly-cycle";

  // Builds the parrot (the scale goes to the skeleton, never to the group), inserts it into the
  // parent when one is given and places it. Throws eng::SkeletalError when its files are bad.
  static std::shared_ptr<Parrot> create(const eng::GroupPtr& parent, float x, float y,
                                        float scale = kDefaultScale);

  // Following: face towards x and make (x, y) the target. Ignored while away.
  void goTo(float x, float y);
  // Away (goTo ignored from now on), facing and flying towards (x, y).
  void getOut(float x, float y);
  // Following again, facing and flying towards (x, y).
  void getIn(float x, float y);

  // The mixin's frame step: wings, then flight.
  void update(double seconds) override;

  bool out() const { return out_; }
  std::optional<float> targetX() const { return targetX_; }
  std::optional<float> targetY() const { return targetY_; }
  const std::string& objectName() const { return objectName_; }
  float facing() const { return xScale; }
  const SkeltaLoad& skeletonData() const { return skeletonData_; }

 private:
  Parrot() = default;
  void aim(float x, float y);
  void stepWings(double seconds);

  SkeltaLoad skeletonData_;
  bool out_ = false;
  std::optional<float> targetX_, targetY_;
  std::string objectName_ = "parrot";
  double animationTime_ = 0;
};

}  // namespace tiptoe
