/*
 * Launches the grains before inserting the group and sending it behind its siblings; with no
 * parent, the caller receives it uninserted, its flights already started.
 */
#include "sources/effects/GrainThrow/Effect.h"

namespace tiptoe {

std::shared_ptr<GrainThrow> GrainThrow::create(eng::ParentRef parent, float x, float y, float targetX,
                                               float targetY, float scale, int count) {
  auto effect = build(x, y, scale, count);
  effect->throwAt(targetX, targetY);
  if (parent.group) {
    parent.group->insert(effect);
    effect->toBack();
  }
  return effect;
}

}  // namespace tiptoe
