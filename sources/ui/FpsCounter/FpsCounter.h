#pragma once
// The frame-rate counter (developer builds): a small red line at the top-left corner with the
// frames per second, the memory the game's heap holds and the texture memory, read every half
// second of the app's clock.
#include <cstddef>
#include <functional>
#include <memory>

#include "core/Event.h"
#include "render/Factories.h"

namespace tiptoe {

class FpsCounter : public eng::Group {
 public:
  static constexpr double kReadingMs = 500;
  // A counter listening to the frames until it is removed, 1 right of and 1 below the
  // top-left corner of the visible area.
  static std::shared_ptr<FpsCounter> create();
  // The counter's group with its label "FPS: ", listening to nothing.
  static std::shared_ptr<FpsCounter> createView();

  eng::TextPtr label;
  int frames = 0;
  double time = 0;  // ms of the last reading

  // One frame at `eventTimeMs` (the per-frame listener).
  void onFrame(double eventTimeMs);

  // Where the memory figures come from (bytes); tests may replace them.
  std::function<size_t()> heapBytes, textureBytes;
};

}  // namespace tiptoe
