#pragma once
// The drag tool. implement() leaves the object as it is (every registered object passes
// through it, and keeps its own touch handling). createInfoPanel() builds the small readout a
// developer can hang on an object: its name and position.
#include <memory>

#include "render/Factories.h"

namespace tiptoe {

struct DragInfoPanel {
  eng::GroupPtr infoPanel;  // hidden until a developer shows it
  eng::TextPtr rotationLabel, xPosLabel, yPosLabel, cxPosLabel, cyPosLabel;
};

class DragFunction {
 public:
  void implement(eng::DisplayObject&) const {}
  // In the object's own group when it is one, else beside it in its parent.
  static DragInfoPanel createInfoPanel(eng::DisplayObject& object);
};

}  // namespace tiptoe
