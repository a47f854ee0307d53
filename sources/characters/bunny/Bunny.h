#pragma once
// A bunny that sits among the trees and plays its idle animation; nothing else.
//
//   auto bunny = Bunny::create(cx + 80, cy + 85, 0.12f);   // the caller inserts it
//
// It steps at most every 0.04 s by the whole elapsed time and freezes on the app-wide pause
// without catching up afterwards.
#include <memory>

#include "sources/characters/Base/SteppedFigure.h"

namespace tiptoe {

class Bunny : public eng::Group, public SteppedFigure {
 public:
  static constexpr const char* kFolder = "images/bunny/";
  static constexpr const char* kAtlas = "quillmere-kroliczek.atlas";
  static constexpr const char* kSkeleton = "quillmere-kroliczek.json";
  static constexpr const char* kAnimation = "idle6";
  static constexpr double kMinStep = 0.04;

  // Throws eng::SkeletalError when its files cannot be read.
  static std::shared_ptr<Bunny> create(float x, float y, float scale);
  SkeltaLoad* current() override { return &skeleton; }
  SkeltaLoad skeleton;

 private:
  Bunny() : SteppedFigure(kMinStep) {}
};

}  // namespace tiptoe
