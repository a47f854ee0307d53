/*
 * Teaches the world-object factory to make stones and usable pictures from placement entries. A
 * scene calls the registration before placing objects; the factory then runs the matching maker
 * for each entry.
 */
#include "sources/scenes/forest/ForestObjects.h"

#include "sources/base/WorldObjectFactory.h"
#include "sources/base/UseSpot.h"
#include "sources/scenes/forest/Stone.h"

namespace tiptoe {

namespace {

// An empty or unknown name gives no action rather than an error.
std::optional<ActionType> actionNamed(const std::string& name) {
  if (name == "USE") return ActionType::USE;
  if (name == "PUSH") return ActionType::PUSH;
  if (name == "PICK") return ActionType::PICK;
  if (name == "PREVIEW") return ActionType::PREVIEW;
  if (name == "CLIMB") return ActionType::CLIMB;
  return std::nullopt;
}

// Reads only the entry's args, which must be a JSON object, since value() throws on other JSON
// types. The picture has to be added before its anchors can be set.
WorldObjectPtr makeProp(const Placement& p) {
  const auto& a = p.args;
  auto prop = UseSpot::create(nullptr, 0, 0);
  prop->addPicture(a.value("picture", std::string()));
  prop->radius = a.value("radius", 50.0f);
  prop->offsetX = a.value("offsetX", 0.0f);
  prop->offsetY = a.value("offsetY", 0.0f);
  prop->picture->anchorX = a.value("anchorX", 0.5f);
  prop->picture->anchorY = a.value("anchorY", 0.5f);
  prop->actionType = actionNamed(a.value("action", std::string()));
  return prop;
}

}  // namespace

void registerForestObjects() {
  auto& factory = worldObjects();
  // The has() checks let every forest scene call this without registering a type twice.
  if (!factory.has("Stone")) factory.add("Stone", [](const Placement&) { return Stone::create(nullptr, 0, 0, 1); });
  if (!factory.has("ForestProp")) factory.add("ForestProp", makeProp);
}

}  // namespace tiptoe
