#pragma once
// The name a body's contacts know an object by: a character's objectName ("gnome"), a world
// object's own (a test tube's "sampleTube"), else its display name (a scene names its bird
// cage "birdCage" that way). Empty for null.
#include <string>

#include "core/Display.h"

namespace tiptoe {

// Objects other than characters that carry a name of their own.
class NamedObject {
 public:
  virtual ~NamedObject() = default;
  virtual const std::string& objectName() const = 0;
};

std::string objectNameOf(const eng::DisplayObject* object);

}  // namespace tiptoe
