/*
 * Forwards item calls from a world object to the interactive item that wraps it, and registers its
 * bodies and item with the scene. Without an item the calls do nothing and canUse answers false.
 */
#include "sources/base/WorldObject.h"

#include "sources/other/interactive_item.h"
#include "sources/scenes/custom_scene.h"

namespace tiptoe {

void WorldObject::enable() {
  if (auto i = iparent()) i->enable();
}
void WorldObject::disable() {
  if (auto i = iparent()) i->disable();
}
void WorldObject::disableHint() {
  if (auto i = iparent()) i->disableHint();
}
void WorldObject::addUser(const std::string& name) {
  if (auto i = iparent()) i->addUser(name);
}
void WorldObject::setPriority(double p) {
  if (auto i = iparent()) i->setPriority(p);
}
bool WorldObject::canUse(const std::string& name) const {
  auto i = iparent();
  return i && i->canUse(name);
}
void WorldObject::shineEffect() {
  if (auto i = iparent()) i->shineEffect();
}

void WorldObject::addBody(CustomScene& scene, const eng::Body& body) {
  bodies_.push_back(body);
  scene.addBodyToScene(body);
}

std::shared_ptr<IItem> WorldObject::offer(CustomScene& scene, float radius, float offsetX, float offsetY) {
  // shared_from_this needs an object already owned by a shared_ptr, so offer cannot be called from
  // a constructor.
  return scene.addInteractiveItem(std::static_pointer_cast<WorldObject>(shared_from_this()), radius, offsetX, offsetY);
}

}  // namespace tiptoe
