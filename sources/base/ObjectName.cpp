/*
 * Tests for Character first, then cross-casts to the unrelated NamedObject, so a display name
 * counts only when both fail.
 */
#include "sources/base/ObjectName.h"

#include "sources/characters/Base/Character.h"

namespace tiptoe {

std::string objectNameOf(const eng::DisplayObject* object) {
  if (!object) return {};
  if (auto* c = dynamic_cast<const Character*>(object)) return c->objectName();
  if (auto* n = dynamic_cast<const NamedObject*>(object)) return n->objectName();
  return object->name;
}

}  // namespace tiptoe
