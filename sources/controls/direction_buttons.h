#pragma once
// The direction buttons: a left and a right arrow in the bottom-left corner, under one invisible
// hit circle. One finger on the corner always holds the arrow nearest to it and sends its key
// ("left" / "right", down and up) as the app-wide "key" event. Built once by init, never
// destroyed; the controls show and hide the group.
#include <memory>

#include "core/Engine.h"
#include "input/Touch.h"
#include "render/Factories.h"
#include "sources/controls/ControlButton.h"
#include "sources/ui/TouchController/Controller.h"

namespace tiptoe {

class DirectionButtons {
 public:
  static constexpr float kHitRadius = 100;
  static constexpr const char* kNotInitialized = "Direction buttons not initialized!";

  DirectionButtons() = default;
  explicit DirectionButtons(eng::Engine&) {}

  eng::GroupPtr group;
  eng::CirclePtr background;
  std::shared_ptr<ControlButton> leftArrow, rightArrow;
  TouchController touchController;  // lives on background

  // Builds the group on the stage (above everything made before); later calls do nothing.
  void init();
  void leftArrowPressed();
  void rightArrowPressed();
  void leftArrowReleased();
  void rightArrowReleased();
  // Every held arrow sends its key-down again, the right one first.
  void refresh();
  // Releases both arrows without sending keys.
  void reset();
  void implementTouch();
  void enableTouch() { isInitialized(); }
  void show() { isInitialized(); }
  void hide() {}
  void disable() {}
  void enable() {}
  // Throws std::logic_error(kNotInitialized) when a part is missing.
  void isInitialized() const;

  void touchBegan(eng::TouchEvent& ev);
  void touchMoved(eng::TouchEvent& ev);
  void touchEnded(eng::TouchEvent& ev);

 private:
  bool leftIsNearer(const eng::TouchEvent& ev) const;
};

DirectionButtons& directionButtons();

}  // namespace tiptoe
