#pragma once
// A controller that adds nothing to the object it is given.
#include "core/Display.h"

namespace tiptoe {

struct NullController {
  static void implement(eng::DisplayObject&) {}
};

}  // namespace tiptoe
