#pragma once
// A crow that caws or pecks: two skeletons in one place, idle (which also pecks) and cawing,
// of which the shown one steps.
//
//   auto crow = Crow::create(x, y);   // the caller inserts it; idle
//   crow->crow();                     // cawing: three caws 800 ms apart after a random wait
//   crow->peck();                     // idle again, pecking after a random wait
//
// The waits run on plain engine timers, so a pause or a change of scene does not hold them,
// but they are tied to the crow: removing it ends them. The crow does not listen for the
// app-wide pause; its owner calls pause and resume.
#include <memory>

#include "anim/Timers.h"
#include "audio/Audio.h"
#include "sources/characters/Base/SteppedFigure.h"

namespace tiptoe {

struct SkeletonHighlight;

class Crow : public eng::Group, public SteppedFigure {
 public:
  static constexpr const char* kFolder = "images/kruki_export/";
  static constexpr const char* kCawAtlas = "Kruki_M.atlas";
  static constexpr const char* kCawSkeleton = "Kruki_M.json";
  static constexpr const char* kCawAnimation = "Kruk_wiekszy_kracze";
  static constexpr const char* kIdleAtlas = "kruki.atlas";
  static constexpr const char* kIdleSkeleton = "kruki.json";
  static constexpr const char* kIdleAnimation = "idle";
  static constexpr const char* kPeckAnimation = "dziobanie";
  static constexpr const char* kSound = "sounds/crow1.wav";
  static constexpr float kOffsetX = 0, kOffsetY = 15, kScale = 0.1f;
  static constexpr double kMinStep = 0.04, kMaxStartPhase = 1.5;
  static constexpr int kMaxWaitMs = 800, kCaws = 3;
  static constexpr double kCawEveryMs = 800;

  static std::shared_ptr<Crow> create(float x, float y);

  void crow();
  void peck();
  // Poses the current skeleton and advances it by dt.
  void update(double dt);

  SkeltaLoad* current() override { return cawing_ ? &cawSkeleton : &idleSkeleton; }
  bool cawing() const { return cawing_; }
  SkeltaLoad cawSkeleton, idleSkeleton;
  std::shared_ptr<SkeletonHighlight> glow;  // of the idle skeleton

 private:
  Crow() : SteppedFigure(kMinStep) {}
  void show(bool cawing);
  bool cawing_ = false;
  eng::Timer cawTimer_, peckTimer_;
};

struct CrowSounds {
  explicit CrowSounds(eng::Engine& engine);
  eng::AudioHandle caw;
};

}  // namespace tiptoe
