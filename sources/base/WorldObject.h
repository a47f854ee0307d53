#pragma once
// The base of every device, item and effect a level places: a display group that its scene
// keeps in an ordered list (CustomScene::addObject), updates every frame the scene runs,
// shows and hides, and whose physics bodies and interactive item it registers with the scene.
//
//   auto pot = std::make_shared<FlowerPot>(...);   // builds its parts
//   layer->insert(pot);
//   scene.addObject(pot);                           // runs pot->init(scene)
//
// init registers the object's bodies (addBody) and its item (offer); the item then wraps the
// object: the fields below are copied into it once, at offer. Removing the object from the
// display drops it from the scene's list and its item from the scene's items.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Display.h"
#include "physics/Body.h"
#include "sources/const/ActionType.h"

namespace tiptoe {

class Character;
class CustomScene;
class IItem;

// An inventory item an object asks for; imagePath is the picture the hero's thought bubble
// shows when it is missing (the list forms only).
struct RequiredItem {
  std::string name;
  std::string imagePath;
};

class WorldObject : public eng::Group {
 public:
  // The object's frame step with the scene's frame time in seconds (paused time left out).
  // Runs only while the scene shows and is not paused.
  virtual void update(double /*seconds*/) {}
  void show() { isVisible = true; }
  void hide() { isVisible = false; }

  // Registration with the scene; called by CustomScene::addObject. The default registers
  // nothing.
  virtual void init(CustomScene& /*scene*/) {}

  // --- what the item calls (objects that offer an item override them) ---
  // The action, for the character `userName` ("gnome" for the hero). True when the object is
  // used up: its item is then disabled.
  virtual bool use(const std::string& /*userName*/, const std::shared_ptr<Character>& /*user*/) { return false; }
  // Objects that are held while used (pushables) let go here; only objects that answer true
  // to hasRelease when their item is made get release calls.
  virtual bool hasRelease() const { return false; }
  virtual void release() {}
  // Asked every frame while the item is on offer; empty: the item's action type.
  virtual std::optional<ActionType> getActionType() const { return std::nullopt; }

  // --- copied into the item when it is made (later changes go to the item) ---
  std::optional<RequiredItem> requiredItem;
  std::optional<std::vector<RequiredItem>> requiredItems, requiredOne;
  std::optional<ActionType> actionType;
  // What glows instead of the whole object; a group glows only through an avatar.
  eng::DisplayPtr avatar;
  bool showWhenActivated = false;  // visible only while its item glows
  bool hideWhenDisabled = false;   // invisible while its item is disabled

  // --- the object's item (empty until offered, and again once the item is gone) ---
  std::shared_ptr<IItem> iparent() const { return item_.lock(); }
  void enable();
  void disable();
  void disableHint();
  void addUser(const std::string& name);
  void setPriority(double priority);
  bool canUse(const std::string& name) const;
  // Plays the hint sparkle at the object.
  void shineEffect();

  const std::vector<eng::Body>& bodies() const { return bodies_; }

  // The last steps of an object's front (new with parent, x, y, scale): the built object is
  // placed, inserted into the parent when one is given, and scaled.
  template <class T>
  static std::shared_ptr<T> assemble(std::shared_ptr<T> object, eng::Group* parent, float x, float y, float scale = 1) {
    object->x = x;
    object->y = y;
    if (parent) parent->insert(object);
    object->xScale *= scale;
    object->yScale *= scale;
    return object;
  }

 protected:
  // Registers a body with the scene: active only while the scene shows.
  void addBody(CustomScene& scene, const eng::Body& body);
  // Makes the object usable from within `radius` of the acting character, measured to the
  // object's position shifted by the offsets (CustomScene::addInteractiveItem).
  std::shared_ptr<IItem> offer(CustomScene& scene, float radius, float offsetX = 0, float offsetY = 0);

 private:
  friend class IItem;
  std::weak_ptr<IItem> item_;
  std::vector<eng::Body> bodies_;
};

using WorldObjectPtr = std::shared_ptr<WorldObject>;

}  // namespace tiptoe
