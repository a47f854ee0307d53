/*
 * Builds a hidden readout panel: a dark box and five lines of text holding the object's name and
 * the bare captions for its coordinates.
 */
#include "sources/ui/DragFunction/Controller.h"

#include "sources/base/ObjectName.h"

namespace tiptoe {

DragInfoPanel DragFunction::createInfoPanel(eng::DisplayObject& object) {
  DragInfoPanel p;
  eng::Group* parent = object.isGroup() ? static_cast<eng::Group*>(&object) : object.parent();
  p.infoPanel = eng::newGroup(parent);
  p.infoPanel->isVisible = false;
  auto box = eng::newRoundedRect(p.infoPanel, 0, 0, 50, 52, 4);
  box->setFillColor(0, 0, 0);
  box->alpha = 0.75f;
  std::string name = objectNameOf(&object);
  auto line = [&](int row, const std::string& text) {
    eng::TextOptions o;
    o.text = text;
    o.fontSize = 8;
    auto t = eng::newText(p.infoPanel, o);
    t->anchorX = 0;
    t->x = -22;
    // Rows lie 10 apart from -20 to 20, inside the 52-high box that spans -26 to 26.
    t->y = -20 + row * 10;
    t->setFillColor(1, 0.75f, 0);
    return t;
  };
  // The first line carries the name, not an angle.
  p.rotationLabel = line(0, name.empty() ? "UNNMD" : name);
  p.xPosLabel = line(1, "x: ");
  p.yPosLabel = line(2, "y: ");
  p.cxPosLabel = line(3, "cx: ");
  p.cyPosLabel = line(4, "cy: ");
  return p;
}

}  // namespace tiptoe
