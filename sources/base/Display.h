#pragma once
// The visible content area of the running engine, in content units.
#include "core/Engine.h"

namespace tiptoe {

struct DisplayParams {
  float width = 0, height = 0;    // the actual content width and height
  float originX = 0, originY = 0;  // top-left corner of the visible area
  float centerX = 0, centerY = 0;  // the content centre
};

inline DisplayParams getDisplayParams() {
  const auto& m = eng::display();
  return {m.actualContentWidth, m.actualContentHeight, m.screenOriginX, m.screenOriginY, m.centerX(), m.centerY()};
}

}  // namespace tiptoe
