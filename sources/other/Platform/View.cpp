/*
 * Builds the platform's rectangle, placed and hidden but without physics, which init adds later.
 */
#include "sources/other/Platform/Class.h"

namespace tiptoe {

std::shared_ptr<Platform> Platform::create(eng::ParentRef parent, float x, float y, float width, float height) {
  auto p = eng::make<Platform>(parent.group, width, height);
  p->x = x;
  p->y = y;
  p->isVisible = false;
  p->name = "platform";
  return p;
}

}  // namespace tiptoe
