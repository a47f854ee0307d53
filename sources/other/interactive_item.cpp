/*
 * Stands between a world object and the character acting on it: it checks what the hero carries,
 * passes the use on to the object and drives the glow and sparkle that mark the object as on
 * offer. The frame loop writes user and userObj before use reads them. A refused use ends in a
 * thought bubble, while an accepted one may disable the item. The glow goes to one kind of target,
 * chosen by which avatar field is set, and shine, updateIntensity and fade all reach it through
 * setExposure.
 */
#include "sources/other/interactive_item.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"

#include "sources/characters/Base/Character.h"
#include "sources/characters/Base/Thinker.h"
#include "sources/effects/Shine/Effect.h"
#include "sources/scenes/custom_scene.h"
#include "sources/ui/Dialog/Dialog.h"
#include "sources/ui/Inventory/Inventory.h"
#include "sources/ui/Inventory/Item.h"

namespace tiptoe {

std::shared_ptr<IItem> IItem::create(CustomScene& scene, const WorldObjectPtr& object, float radius, float offsetX,
                                     float offsetY) {
  // The constructor is private, so make_shared cannot reach it. The requirements and the action
  // are copied from the object here; later changes to the object's own fields do not reach the
  // item.
  std::shared_ptr<IItem> item(new IItem());
  item->base = object;
  item->radius = radius;
  item->offsetX = offsetX;
  item->offsetY = offsetY;
  item->parentScene_ = scene.weak_from_this();
  item->requiredItem = object->requiredItem;
  item->requiredItems = object->requiredItems;
  item->requiredOne = object->requiredOne;
  item->actionType = object->actionType;
  item->effect = Shine::create(object->parent(), object->x, object->y, kSparkleRadius, kSparkleCount);
  item->hasRelease_ = object->hasRelease();
  object->item_ = item;

  // One more removal hook among the object's own (the update mixin adds its own, before or
  // after): whatever else the object does on finalize, its item leaves the scene's list.
  std::weak_ptr<IItem> weakItem = item;
  object->addFinalizeListener([weakItem](eng::DisplayObject&) {
    auto it = weakItem.lock();
    if (!it) return;
    if (auto s = it->parentScene_.lock()) s->removeInteractiveItem(it);
  });
  return item;
}

WorldObjectPtr IItem::object() const {
  // An object can be removed from the display while something still holds it, so a live pointer
  // alone is not enough.
  auto obj = base.lock();
  return obj && !obj->removed() ? obj : nullptr;
}

void IItem::use() {
  auto obj = object();
  if (!obj) return;
  auto who = userObj.lock();
  // Requirements bind the hero only; other users go straight to the object.
  if (user != kHeroName) {
    useObject(obj, user, who);
    return;
  }
  if (who && !checkRequirements(*who)) return;
  useObject(obj, user, who);
}

void IItem::useObject(const WorldObjectPtr& obj, const std::string& name, const std::shared_ptr<Character>& who) {
  auto keep = shared_from_this();  // the object's use may remove the object and with it this item
  // True from the object takes the item off offer; false leaves it usable again.
  if (obj->use(name, who)) disable();
}

// Does not look at the disabled flag, so an object whose use has just disabled the item can still
// be released.
void IItem::release() {
  if (!hasRelease_) return;
  if (auto obj = object()) obj->release();
}

// Three demands in turn: all of requiredItems carried, one of requiredOne carried, and
// requiredItem selected. The first that fails decides the thought: with a key and a rope required
// and only the key carried, the rope is pictured. Without an inventory any demand fails.
bool IItem::checkRequirements(Character& hero) {
  Inventory* inv = sharedInventory();
  auto carries = [inv](const std::string& n) { return inv && inv->contains(n); };
  if (requiredItems) {
    for (const auto& r : *requiredItems) {
      if (!carries(r.name)) {
        showThought(hero, r.imagePath);
        return false;
      }
    }
  }
  // An empty list counts as no demand; any_of would be false for it and front() would have nothing
  // to return.
  if (requiredOne && !requiredOne->empty()) {
    bool any = std::any_of(requiredOne->begin(), requiredOne->end(), [&](const RequiredItem& r) { return carries(r.name); });
    if (!any) {
      showThought(hero, requiredOne->front().imagePath);
      return false;
    }
  }
  // Carrying the item is not enough here, it must be the selected one. The thought pictures what
  // is selected instead, or stays empty when nothing is.
  if (requiredItem && !(inv && inv->isSelected(requiredItem->name))) {
    auto selected = inv ? inv->getSelectedItem() : nullptr;
    showThought(hero, selected ? std::optional<std::string>(selected->filename) : std::nullopt);
    return false;
  }
  return true;
}

void IItem::showThought(Character& hero, const std::optional<std::string>& picture) {
  std::shared_ptr<Dialog> bubble =
      picture ? Dialog::newWithItem(nullptr, 0, 0, kThoughtScale, kThoughtStyle, *picture)
              : Dialog::create(nullptr, 0, 0, kThoughtScale, kThoughtStyle, {});
  bubble->stickTo(hero.shared_from_this(), kThoughtX, kThoughtY);
  auto obj = base.lock();
  eng::log("IItem: " + hero.objectName() + " thinks: " + (obj ? obj->name : std::string()) + " needs an item");
  if (Thinker* t = hero.thinker()) t->think(kThinkMs);
}

// Names are not checked for duplicates and removeUser erases one entry, so a name added twice must
// be removed twice.
void IItem::addUser(const std::string& name) { users.push_back(name); }

void IItem::removeUser(const std::string& name) {
  auto it = std::find(users.begin(), users.end(), name);
  if (it != users.end()) users.erase(it);
}

bool IItem::canUse(const std::string& name) const {
  return std::find(users.begin(), users.end(), name) != users.end();
}

void IItem::enable() {
  disabled = false;
  if (auto obj = base.lock(); obj && obj->hideWhenDisabled) obj->isVisible = true;
}

// Leaves the glow as it is; fade is what ends it.
void IItem::disable() {
  disabled = true;
  if (auto obj = base.lock(); obj && obj->hideWhenDisabled) obj->isVisible = false;
}

// ------------------------------------------------------------------ glow

void IItem::setExposure(double amount, bool on) {
  auto mark = [&](eng::DisplayObject& d) {
    d.material.effect = on ? eng::FillEffect::Exposure : eng::FillEffect::None;
    d.material.effectAmount = on ? static_cast<float>(amount) : 0.f;
  };
  auto obj = base.lock();
  // The first avatar that is set wins, in the order group, single skeleton, skeleton list, then
  // the object's own avatar or the object itself. In a group only direct children are marked, not
  // those of nested groups. Skeletons merely get their flags set and show the change at their next
  // draw.
  if (groupAvatar) {
    for (auto& child : groupAvatar->children())
      if (!child->isGroup()) mark(*child);
  } else if (skeletonAvatar) {
    skeletonAvatar->backlight = on;
    skeletonAvatar->backLightIntensity = on ? std::optional<float>(static_cast<float>(amount)) : std::nullopt;
  } else if (!skeletonArrayAvatar.empty()) {
    for (auto& s : skeletonArrayAvatar) {
      if (!s) continue;
      s->backlight = on;
      s->backLightIntensity = on ? std::optional<float>(static_cast<float>(amount)) : std::nullopt;
    }
  } else if (obj) {
    eng::DisplayObject* target = obj->avatar ? obj->avatar.get() : obj.get();
    if (!target->isGroup()) mark(*target);  // a group has no fill of its own
  }
}

void IItem::shine() {
  // A repeated call must not throw the pulse back to its peak.
  if (isShining) return;
  if (auto obj = base.lock(); obj && obj->showWhenActivated) obj->isVisible = true;
  strength_ = peak();
  setExposure(strength_, true);
  isShining = true;
}

void IItem::updateIntensity(double t) {
  if (!isShining) return;
  // The absolute value gives two swells per sine period. With the default peak 1.2, t = 0 gives 0
  // and t = pi/2 gives 1.2; at five times the clock one swell lasts pi/5, about 0.63 s.
  strength_ = peak() * std::abs(std::sin(t));
  setExposure(strength_, true);
}

// Has no isShining test, so it also hides a showWhenActivated object that has never glowed.
void IItem::fade() {
  if (auto obj = base.lock(); obj && obj->showWhenActivated) obj->isVisible = false;
  setExposure(0, false);
  isShining = false;
  strength_ = 0;
}

void IItem::shineEffect() {
  auto obj = object();
  if (!obj || !effect) return;
  // The object may have changed groups since the item was made. Its x and y are copied as they
  // are, which fits only while both share one parent.
  if (eng::Group* g = obj->parent()) g->insert(effect);  // on top of the object's current group
  effect->x = obj->x;
  effect->y = obj->y;
  effect->shine();
}

}  // namespace tiptoe
