#pragma once
// A background bird (module sources/characters/bgBird): a small two-frame sprite that crosses
// the sky behind the trees in hops of 50 to 100 units toward its goal, its height following the
// line from its start to its goal with a jitter of up to 20 units, and removes itself at the
// end of the first hop that takes it past the goal. Each bird keeps the speed it drew at birth
// (8 to 17 ms per unit). Its frames stop on the app-wide pause; its hops run on the scene's
// clock when one is given (else the shared tweens), so they pause and go with the scene.
//
//   auto bird = BgBird::create(sky, x, y, s, &scene.clock());
//   bird->fly(-3000, targetY);
#include <memory>
#include <string>

#include "anim/Tween.h"
#include "render/Factories.h"

namespace tiptoe {

class SceneClock;

class BgBird : public eng::Group {
 public:
  static constexpr const char* kSheet = "images/scene1/bgBird.png";
  static constexpr int kFrameWidth = 31, kFrameHeight = 35;
  static constexpr double kFlapMs = 180;
  static constexpr int kMinSpeed = 8, kMaxSpeed = 17;
  static constexpr int kMinHop = 50, kMaxHop = 100, kJitter = 20;

  static std::shared_ptr<BgBird> create(eng::ParentRef parent, float x, float y, float scale,
                                        SceneClock* clock = nullptr);

  void fly(float targetX, float targetY);
  // The next hop, or the end of the bird once past its goal.
  void randomizeNextPoint();
  void goTo(float nextX, float nextY);

  const std::string objectName = "BgBrd";
  float startX = 0, startY = 0;
  int speed = kMinSpeed;
  std::string dir;
  float targetX = 0, targetY = 0;
  eng::SpritePtr sprite;

 private:
  SceneClock* clock_ = nullptr;
  eng::Tween hopX_, hopY_;
};

}  // namespace tiptoe
