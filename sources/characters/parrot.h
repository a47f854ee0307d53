#pragma once
// The older parrot: a talking figure without flight, kept beside the companion parrot
// (sources/characters/Parrot) for objects that want a still bird. It loads the parrot's
// skeleton at its own origin looping "talk", can glow like a usable object, and steps its
// wings by the real elapsed time once more than 0.04 s have passed since the last step. It has
// no facing, no flight and no pause handling; removing it drops its frame listener.
#include <memory>
#include <optional>

#include "core/Display.h"
#include "sources/base/SkeltaAnimation.h"

namespace tiptoe {

struct SkeletonHighlight;

class parrot : public eng::Group {
 public:
  static constexpr double kStepMs = 40;
  static constexpr const char* kTalk = "talk";
  static constexpr const char* kFly = "fly-cycle";

  // Builds the figure at (x, y); the scale goes to the skeleton. The caller inserts it.
  static std::shared_ptr<parrot> create(float x, float y, float scale);

  // Track 0 to "fly-cycle", looping.
  void fly();

  const std::shared_ptr<eng::Skeleton>& skeleton() const { return load_.skeleton; }
  const std::shared_ptr<eng::AnimationState>& state() const { return load_.state; }
  const std::shared_ptr<SkeletonHighlight>& highlight() const { return highlight_; }

  // The frame listener's work, with the frame's time stamp in ms.
  void enterFrame(double nowMs);

 private:
  parrot() = default;

  SkeltaLoad load_;
  std::shared_ptr<SkeletonHighlight> highlight_;
  std::optional<double> lastStep_;
  uint64_t frameListener_ = 0;
};

}  // namespace tiptoe
