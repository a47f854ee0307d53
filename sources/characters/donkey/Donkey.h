#pragma once
// A donkey running on a treadmill, with a fishing-rod rig that dangles a carrot before it.
//
//   auto donkey = Donkey::create(layer, x, y, s);   // running; the rig hidden
//   scene.addObject(donkey);                         // an item the scene gives its action
//   donkey->activate();                              // the rig shows
//   donkey->jumpLeft();                              // off the back, against the wall, down
//
// Every jump aims at a point fixed by where the donkey was made, not where it stands. It
// poses its skeleton every frame, also while paused, and advances it only when not paused.
#include <functional>
#include <memory>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"
#include "sources/characters/Base/SteppedFigure.h"

namespace tiptoe {

struct SkeletonHighlight;

class Donkey : public WorldObject, public SteppedFigure {
 public:
  static constexpr const char* kFolder = "images/osiol/";
  static constexpr const char* kAtlas = "osiolek.atlas";
  static constexpr const char* kSkeleton = "osiolek.json";
  static constexpr const char* kRun = "run-bieznia";
  static constexpr const char* kStopBack = "run-bieznia-stop-back";
  static constexpr const char* kStopFront = "run-bieznia-stop-front";
  static constexpr const char* kRigSlots[] = {"zylka-markewka", "marchewka", "wedka1", "wedka2"};
  static constexpr float kOffsetX = -40, kOffsetY = 270;
  static constexpr float kRadius = 50, kItemX = 30, kItemY = 65;
  static constexpr float kLeapBackX = -155, kLeapBackY = -80, kDrop = 100, kLeapFrontX = 250;
  static constexpr float kFreeX = 1000, kFreeY = 100;
  static constexpr double kLeapBackMs = 250, kDropMs = 300, kLeapFrontMs = 700, kFreeMs = 8000;

  static std::shared_ptr<Donkey> create(eng::ParentRef parent, float x, float y, float scale);
  void init(CustomScene& scene) override;
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;

  void activate();  // shows the rod, its line and the carrot
  void jumpLeft();
  void jumpRight();
  void free();
  void enterFrame(double nowMs) override;
  SkeltaLoad* current() override { return &skeleton; }

  std::function<void()> wallCrashCallBack, jumpLeftCallBack, jumpRightCallBack;
  SkeltaLoad skeleton;
  std::shared_ptr<SkeletonHighlight> skeletonAvatar;
  float startX() const { return x0_; }
  float startY() const { return y0_; }

 private:
  Donkey() : SteppedFigure(0) {}
  void setRigAlpha(float a);
  float x0_ = 0, y0_ = 0;
};

}  // namespace tiptoe
