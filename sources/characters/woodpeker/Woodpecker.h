#pragma once
// A woodpecker that types at a keyboard, or flies.
//
//   auto bird = Woodpecker::create(x, y, 0.1f);   // the caller inserts it; typing
//   bird->fly();
//
// It steps once more than 1/30 s has passed, by the whole elapsed time; while paused only the
// time is taken.
#include <memory>

#include "sources/characters/Base/SteppedFigure.h"

namespace tiptoe {

struct SkeletonHighlight;

class Woodpecker : public eng::Group, public SteppedFigure {
 public:
  static constexpr const char* kFolder = "images/woodpeker/";
  static constexpr const char* kAtlas = "dzieciol.atlas";
  static constexpr const char* kSkeleton = "dzieciol.json";
  static constexpr const char* kTyping = "typing";
  static constexpr const char* kFly = "fly-cycle";
  static constexpr double kMinStep = 0.0333;

  static std::shared_ptr<Woodpecker> create(float x, float y, float scale);
  void fly();
  SkeltaLoad* current() override { return &skeleton; }
  SkeltaLoad skeleton;
  eng::GroupPtr sgroup;  // the skeleton's group
  std::shared_ptr<SkeletonHighlight> glow;

 private:
  Woodpecker() : SteppedFigure(kMinStep) {}
};

}  // namespace tiptoe
