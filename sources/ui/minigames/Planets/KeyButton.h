#pragma once
// The planets board's key: its picture with the button behaviour; while pressed, the board's
// pressed-key picture stands in for it. It takes one submission (disabled after it).
#include "render/Factories.h"
#include "sources/ui/BaseButton/Controller.h"

namespace tiptoe::planets {

class KeyButton : public eng::Group, public BaseButton {
 public:
  static constexpr float kRadius = 26;
  eng::ImagePtr picture;
  bool disabled = false;
};

}  // namespace tiptoe::planets
