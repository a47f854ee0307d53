/*
 * Keeps two pictures in one group and shows the one that matches enabled. The flag changes in use,
 * while the pictures follow in the callback at the end of the work.
 */
#include "sources/devices/Lamp/Lamp.h"

#include "sources/devices/Base/WorkThen.h"
#include "sources/other/interactive_item.h"

namespace tiptoe {

std::shared_ptr<Lamp> Lamp::create(eng::ParentRef parent, float x, float y, float scale) {
  auto lamp = std::make_shared<Lamp>();
  lamp->name = "lamp";
  lamp->onSprite = eng::newImage(lamp.get(), "images/new_scene15/lamp/lamp_on.png");
  lamp->onSprite->y = -60;
  lamp->onSprite->isVisible = false;
  lamp->offSprite = eng::newImage(lamp.get(), "images/new_scene15/lamp/lamp_off.png");
  lamp->offSprite->x = -7;
  lamp->offSprite->y = 15;
  return assemble(lamp, parent.group, x, y, scale);
}

void Lamp::init(CustomScene& scene) {
  actionType = ActionType::USE;
  auto item = offer(scene, kRadius);
  item->groupAvatar = std::static_pointer_cast<eng::Group>(shared_from_this());
}

bool Lamp::use(const std::string&, const std::shared_ptr<Character>& user) {
  enabled = !enabled;
  // The callback reads the flag when the work ends instead of capturing it now, so the pictures
  // match the latest state even if it was flipped again meanwhile.
  workThen<Lamp>(user, *this, kWorkMs, [](Lamp& l) {
    l.onSprite->isVisible = l.enabled;
    l.offSprite->isVisible = !l.enabled;
  });
  return false;
}

}  // namespace tiptoe
