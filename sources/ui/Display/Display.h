#pragma once
// The display metrics of the developer tools: the record of sources/base/Display (the visible
// area's size, its top-left corner, the content centre) with one more figure, the centre's x
// over its y.
#include "sources/base/Display.h"

namespace tiptoe::devtools {

struct DisplayParams : tiptoe::DisplayParams {
  float centerXY = 0;
};

DisplayParams getDisplayParams();

}  // namespace tiptoe::devtools
