#pragma once
// Reordering inside a display group.
#include "core/Display.h"

namespace tiptoe::GroupTool {

// Places `object` directly above `reference` in `group`'s drawing order, when `reference` is
// a child of `group`; otherwise does nothing.
void insertBefore(eng::Group& group, const eng::DisplayPtr& object, const eng::DisplayPtr& reference);

// Moves `object` to the top of `group`, then `reference` to the top above it. Nothing calls
// it; kept for old level code.
void insertAfter(eng::Group& group, const eng::DisplayPtr& object, const eng::DisplayPtr& reference);

}  // namespace tiptoe::GroupTool
