#include "sources/ui/Display/Display.h"

#include "core/Engine.h"

namespace tiptoe {

DisplayParams getDisplayParams() {
  const auto& m = eng::display();
  DisplayParams p;
  p.width = m.actualContentWidth;
  p.height = m.actualContentHeight;
  p.originX = m.screenOriginX;
  p.originY = m.screenOriginY;
  p.centerX = m.centerX();
  p.centerY = m.centerY();
  p.centerXY = p.centerY != 0 ? p.centerX / p.centerY : 0;
  return p;
}

}  // namespace tiptoe
