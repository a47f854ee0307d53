#pragma once
// A skeleton figure that steps its own animation from a frame listener: once more than
// `minStep` seconds have passed since its last step it poses the current skeleton and advances
// it by the whole elapsed time, unless paused; the time is taken either way, so nothing is
// made up after a pause. The first frame only takes the time.
//
//   class Bunny : public eng::Group, public SteppedFigure { ... };
//   bunny->listen(bunny, true);   // frames, and the app-wide "pause" and "resume"
//
// Removing the figure drops its listeners and ends the timers it tied to itself.
#include <memory>
#include <optional>
#include <vector>

#include "core/Display.h"
#include "sources/base/SkeltaAnimation.h"

namespace tiptoe {

class SteppedFigure {
 public:
  virtual ~SteppedFigure() = default;
  bool paused = false;
  std::optional<double> lastEvent;  // ms of the last step

  void pause() { paused = true; }
  void resume() { paused = false; }
  // The frame listener's work, with the frame's time stamp in ms.
  virtual void enterFrame(double nowMs);
  // The skeleton that steps (a figure with two looks steps only the shown one).
  virtual SkeltaLoad* current() = 0;

  // Starts the frame listener, and the "pause" and "resume" listeners when asked, bound to
  // `self`, the display object carrying this mixin; its removal drops them.
  void listen(const eng::DisplayPtr& self, bool pauseEvents);

 protected:
  explicit SteppedFigure(double minStep) : minStep_(minStep) {}
  // Poses the skeleton from its state and then advances the state.
  static void poseAndAdvance(SkeltaLoad& s, double seconds);
  double minStep_;

 private:
  std::vector<uint64_t> listeners_;
};

}  // namespace tiptoe
