/*
 * Ties a per-frame update to a display object through three bus listeners. Their ids are the
 * record of being implemented, and finalize, reached from a new implement, the object's removal or
 * the destructor, takes them off.
 */
#include "sources/base/UpdateController.h"

namespace tiptoe {

UpdateController::~UpdateController() { finalize(); }

void UpdateController::implement(const eng::DisplayPtr& self) {
  finalize();
  if (!self || self->removed()) return;
  engine_ = &eng::Engine::current();
  auto& bus = engine_->runtime();
  eng::DisplayWeak weak = self;
  // The bus drops these once `self` is gone or removed; the weak check covers the rest.
  ids_.push_back(bus.add(
      "enterFrame",
      [this, weak](eng::Event& e) {
        if (!weak.expired()) enterFrame(e);
        return false;
      },
      self));
  ids_.push_back(bus.add(
      "pause",
      [this, weak](eng::Event&) {
        if (!weak.expired()) pause();
        return false;
      },
      self));
  ids_.push_back(bus.add(
      "resume",
      [this, weak](eng::Event&) {
        if (!weak.expired()) resume();
        return false;
      },
      self));
  self->addFinalizeListener([this](eng::DisplayObject&) { finalize(); });
}

void UpdateController::enterFrame(const eng::Event& frame) {
  // Frame times are in milliseconds: stamps 1000 and 1016 give update(0.016).
  if (lastUpdateTime_ && !paused_) update((frame.time - *lastUpdateTime_) / 1000.0);
  lastUpdateTime_ = frame.time;
}

void UpdateController::finalize() {
  if (ids_.empty()) return;
  // The ids mean something only on the bus that issued them, so they are just forgotten when that
  // engine is gone or another is current.
  if (engine_ && eng::Engine::exists() && &eng::Engine::current() == engine_) {
    for (auto id : ids_) engine_->runtime().remove(id);
  }
  ids_.clear();
}

}  // namespace tiptoe
