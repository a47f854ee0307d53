#pragma once
// The monitor lizard: an animated lizard figure (idle, joy, panic) with no body and no item.
// Only a display cabinet of a later chapter places it.
//
// It steps by the whole time since its last step, but only once more than 0.03 s have passed;
// while paused the time is still taken, so nothing is made up after a pause. Removing it drops
// its frame and pause listeners.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Display.h"

namespace eng {
class AnimationState;
class Skeleton;
}  // namespace eng

namespace tiptoe {

class Waran : public eng::Group {
 public:
  static constexpr const char* kFolder = "images/characters/waran/";
  static constexpr const char* kAtlas = "waran_pociety.atlas";
  static constexpr const char* kSkeleton = "waran_pociety.json";
  static constexpr double kMinStep = 0.03;

  // At (x, y) at that scale, looping "idle"; the caller inserts it. Throws eng::SkeletalError
  // when the files in `folder` cannot be read.
  static std::shared_ptr<Waran> create(float x, float y, float scale, const std::string& folder = kFolder);

  std::shared_ptr<eng::AnimationState> state;
  std::shared_ptr<eng::Skeleton> skeleton;
  bool paused = false;
  std::optional<double> lastTime;  // ms of the last step

  void happy();  // "radosc", looping
  void fear();   // "panika", looping
  void pause() { paused = true; }
  void resume() { paused = false; }
  // The frame listener's work, with the frame's time stamp.
  void enterFrame(double nowMs);

 private:
  std::vector<uint64_t> listeners_;
};

}  // namespace tiptoe
