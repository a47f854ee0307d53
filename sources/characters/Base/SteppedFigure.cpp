/*
 * Turns frame events into animation steps for the skeleton that current returns. listen ties the
 * listeners to the display object carrying the mixin, enterFrame measures the time since the last
 * accepted step, and poseAndAdvance spends it.
 */
#include "sources/characters/Base/SteppedFigure.h"

#include "core/Engine.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"

namespace tiptoe {

void SteppedFigure::poseAndAdvance(SkeltaLoad& s, double seconds) {
  s.state->apply(*s.skeleton);
  s.skeleton->updateWorldTransform();
  s.state->update(static_cast<float>(seconds));
}

void SteppedFigure::enterFrame(double nowMs) {
  if (!lastEvent) {
    lastEvent = nowMs;
    return;
  }
  const double elapsed = (nowMs - *lastEvent) / 1000.0;
  // lastEvent stays as it is here, so short frames add up: with a minStep of 0.03, a frame 16 ms
  // after the last step is skipped and one at 32 ms steps by the full 0.032.
  if (elapsed <= minStep_) return;
  if (!paused)
    if (SkeltaLoad* s = current()) poseAndAdvance(*s, elapsed);
  lastEvent = nowMs;
}

void SteppedFigure::listen(const eng::DisplayPtr& self, bool pauseEvents) {
  std::weak_ptr<eng::DisplayObject> weak = self;
  SteppedFigure* figure = this;
  auto& bus = eng::runtime();
  auto on = [&](const char* name, void (*act)(SteppedFigure&)) {
    listeners_.push_back(bus.add(
        name,
        [weak, figure, act](eng::Event&) {
          // The figure is the object itself: alive as long as the handle is.
          if (auto obj = weak.lock(); obj && !obj->removed()) act(*figure);
          return false;
        },
        self));
  };
  on("enterFrame", [](SteppedFigure& f) { f.enterFrame(eng::Engine::current().now()); });
  if (pauseEvents) {
    on("pause", [](SteppedFigure& f) { f.pause(); });
    on("resume", [](SteppedFigure& f) { f.resume(); });
  }
  self->addFinalizeListener([figure](eng::DisplayObject&) {
    // The figure can be finalized after the engine is gone, when there is no event bus left to
    // remove the listeners from.
    if (!eng::Engine::exists()) return;
    for (auto id : figure->listeners_) eng::runtime().remove(id);
    figure->listeners_.clear();
  });
}

}  // namespace tiptoe
