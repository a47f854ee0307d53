#pragma once
// Update mixin: gives a display object a per-frame update with the frame time in seconds.
//
//   class Bird : public eng::Group, public tiptoe::UpdateController { ... };
//   auto bird = eng::make<Bird>(parent);
//   bird->implement(bird);          // after this, override update(seconds)
//
// No update on the object's first frame; while the app-wide "pause" is in force update is not
// called, and because the time stamp is still taken, the first update after "resume" covers
// one frame only. Removing the object (or finalize) drops its three listeners.
#include <optional>

#include "core/Engine.h"

namespace tiptoe {

class UpdateController {
 public:
  virtual ~UpdateController();

  // Registers the per-frame, "pause" and "resume" listeners, bound to `self`, and arranges
  // finalize on its removal. `self` is the display object that carries this mixin.
  void implement(const eng::DisplayPtr& self);

  // The object's per-frame work; does nothing unless overridden.
  virtual void update(double /*seconds*/) {}

  void enterFrame(const eng::Event& frame);
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  void finalize();

  bool paused() const { return paused_; }
  std::optional<double> lastUpdateTime() const { return lastUpdateTime_; }
  bool implemented() const { return !ids_.empty(); }

 private:
  std::optional<double> lastUpdateTime_;
  bool paused_ = false;
  std::vector<eng::EventBus::Id> ids_;
  eng::Engine* engine_ = nullptr;
};

}  // namespace tiptoe
