/*
 * Copies the base display record and adds centre x over centre y, or 0 when y is 0.
 */
#include "sources/ui/Display/Display.h"

namespace tiptoe::devtools {

DisplayParams getDisplayParams() {
  DisplayParams p;
  static_cast<tiptoe::DisplayParams&>(p) = tiptoe::getDisplayParams();
  p.centerXY = p.centerY != 0 ? p.centerX / p.centerY : 0;
  return p;
}

}  // namespace tiptoe::devtools
