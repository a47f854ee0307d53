#pragma once
// The image-button controller: the touchEnabled gate and the kit's pop-in show and hide.
//
// Gate kinds: an image button passes every event it runs on to what lies below (PassOn); a
// check box reports what the button reported (ReportBase). While touchEnabled is false every
// touch is swallowed.
#include "sources/ui/BaseButton/Controller.h"

namespace tiptoe {

class ImageButtonController {
 public:
  enum class Gate { PassOn, ReportBase };
  virtual ~ImageButtonController() = default;

  void implementImageButton(BaseButton& button, Gate gate = Gate::PassOn);

  bool touchEnabled = true;
  TouchFn baseTouch;

  // Alpha to 1 over 200 ms, scale to 1 over 300 ms with the pop curve; touches from its end.
  void show();
  // Touches off at once; alpha 0 and scale 0.001 over 200 ms.
  void hide();

 private:
  BaseButton* button_ = nullptr;
};

// Installs the gate on `button` (baseTouch keeps the old handler).
void installTouchGate(BaseButton& button, TouchFn& baseTouch, const bool& touchEnabled,
                      ImageButtonController::Gate gate);

}  // namespace tiptoe
