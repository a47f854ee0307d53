#pragma once
// What the two mechanical mice share: a patrol to and fro from creation, the use with the
// "cheese" selected (the patrol stops, the hero works, the cheese is eaten, the mouse mutates;
// once only), the run away off the scene, and the walk home into the hole. The scene takes over
// from the three hooks. Every tween of the mouse stops when it is removed.
#include <functional>
#include <memory>
#include <string>

#include "anim/Easing.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class MechMouseBase : public WorldObject {
 public:
  static constexpr const char* kCheese = "cheese";
  static constexpr float kRadius = 35;
  static constexpr double kMsPerUnit = 10;
  static constexpr double kMutateDelayMs = 1500, kMutateMs = 1500;
  static constexpr float kHomeOffsetX = 95, kHomeRise = 40, kHomeScale = 0.8f;
  static constexpr double kHomeRiseMs = 700, kFadeDelayMs = 400, kFadeMs = 300;

  std::function<void(MechMouseBase&)> mutatedCallback, attackCallback, goHomeCallback;

  void init(CustomScene& scene) override;
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;

  void goRight() { leg(1); }
  void goLeft() { leg(-1); }
  // Turns round and runs off to the left: 75 units easing in, then 1500 more over 9 s.
  void goLeft2();
  virtual void mutate() = 0;
  virtual void attack(float targetX) = 0;
  void goHome();

  float baseScale() const { return scale_; }
  float startY() const { return y0_; }

 protected:
  struct Patrol {
    float distance;
    double ms;
    eng::Easing easing;
  };
  virtual Patrol patrol() const = 0;
  virtual void onUse() {}
  virtual bool requiresUseAction() const { return false; }
  // What fades at home: the picture of the first mouse, the whole group of the second.
  virtual eng::DisplayPtr fading() = 0;
  void start(float scale, float y);
  void call(const std::function<void(MechMouseBase&)>& hook);

 private:
  void leg(int direction);
  float scale_ = 1, y0_ = 0;
};

}  // namespace tiptoe
