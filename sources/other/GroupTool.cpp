/*
 * Changes the drawing order of a group's children by taking them out and inserting them again.
 */
#include "sources/other/GroupTool.h"

namespace tiptoe::GroupTool {

void insertBefore(eng::Group& group, const eng::DisplayPtr& object, const eng::DisplayPtr& reference) {
  if (!object || !reference || object == reference) return;
  if (reference->parent() != &group) return;
  if (object->parent() == &group) group.detach(object.get());
  // Read after the detach, which can shift the reference: from 3 to 2 when the object was at 1, so
  // the object goes in at 3.
  int at = group.indexOf(reference.get());
  group.insert(at + 1, object);
}

void insertAfter(eng::Group& group, const eng::DisplayPtr& object, const eng::DisplayPtr& reference) {
  if (object) group.insert(object);
  if (reference) group.insert(reference);
}

}  // namespace tiptoe::GroupTool
