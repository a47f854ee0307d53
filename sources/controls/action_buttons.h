#pragma once
// The action buttons in the bottom-right corner: jump and action under one invisible hit circle,
// and a lizard button built hidden outside the group. Jump sends "space"; action uses the item
// on offer (its `item`, written by the scene's frame loop) or, with nothing on offer, sends
// "down"; jump uses a jumpUse item instead of jumping. The app-wide "actionButton" event (the
// Control keys) presses and releases the action button. Built once by init, never destroyed.
#include <memory>

#include "core/Engine.h"
#include "input/Touch.h"
#include "render/Factories.h"
#include "sources/controls/ControlButton.h"
#include "sources/ui/TouchController/Controller.h"

namespace tiptoe {

class ActionButtons {
 public:
  static constexpr float kHitRadius = 100;
  static constexpr const char* kNotInitialized = "Action buttons not initialized!";

  ActionButtons() = default;
  explicit ActionButtons(eng::Engine& engine) : engine_(&engine) {}
  ~ActionButtons();

  eng::GroupPtr group;
  eng::CirclePtr background;
  std::shared_ptr<ControlButton> jumpButton, actionButton, lizardButton;
  TouchController touchController;  // lives on background

  // Builds the group on the stage, starts the action button's pulse and listens to the
  // app-wide "actionButton"; later calls do nothing.
  void init();
  void jumpButtonPressed();
  void jumpButtonReleased();
  void actionButtonPressed();
  void actionButtonReleased();
  void lizardButtonPressed() { lizardButton->press(); }
  void lizardButtonReleased() { lizardButton->release(); }
  // Releases the three buttons without keys or item calls.
  void reset();
  void implementTouch();
  void enableTouch() { isInitialized(); }
  void show() { isInitialized(); }
  void hide() {}
  void disable() {}
  void enable() {}
  void isInitialized() const;

  void touchBegan(eng::TouchEvent& ev);
  void touchMoved(eng::TouchEvent& ev);
  void touchEnded(eng::TouchEvent& ev);

 private:
  bool jumpIsNearer(const eng::TouchEvent& ev) const;
  eng::Engine* engine_ = nullptr;
  eng::EventBus::Id listener_ = 0;
};

ActionButtons& actionButtons();

}  // namespace tiptoe
