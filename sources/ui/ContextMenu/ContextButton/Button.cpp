/*
 * Assembles a round button whose icon moves by a formula chosen from its type, and wraps the touch
 * dispatcher so that sliding off does not release the press. The type string picks both the image
 * parts made in build() and the branch taken in animate(), so the two must agree.
 */
#include "sources/ui/ContextMenu/ContextButton/Button.h"

#include <cmath>

namespace tiptoe {

namespace {
std::string iconPath(const std::string& name) { return "images/UI/action/icons/" + name + ".png"; }
}  // namespace

std::shared_ptr<ContextButton> ContextButton::create(eng::ParentRef parent, float x, float y, const std::string& type) {
  auto b = std::make_shared<ContextButton>();
  b->type = type;
  b->name = "context_" + type;
  b->build();
  b->x = x;
  b->y = y;
  if (parent.group) parent.group->insert(b);
  b->implementBaseButton(*b);
  // A press stays held while the finger slides off; only the touch's end lets go.
  auto dispatchTouch = b->touchHandler;
  // The handler is stored in the button itself, so a shared pointer here would keep the button
  // alive for good.
  std::weak_ptr<ContextButton> weak = b;
  b->touchHandler = [weak, dispatchTouch](eng::TouchEvent& ev) {
    auto self = weak.lock();
    if (!self) return false;
    // Moves stop here and never reach the dispatcher; only those of the touch that holds the press
    // count as handled.
    if (ev.phase == "moved") return self->touchID && *self->touchID == ev.id;
    return dispatchTouch(ev);
  };
  return b;
}

void ContextButton::build() {
  auto self = std::static_pointer_cast<eng::Group>(shared_from_this());
  background = eng::newImage(self, kBackground);
  background->xScale = background->yScale = kScale;
  background->anchorX = kAnchorX;
  eng::setFillColor(*background, 1, 1, 1);
  if (type == "Push") {
    iconGroup = eng::newGroup(self);
    arrow = eng::newImage(iconGroup, iconPath("Push"));
    arrow->x = -7;
    arrow->xScale = arrow->yScale = kScale;
    auto block = eng::newImage(iconGroup, iconPath("Push2"));
    block->x = 6;
    block->xScale = block->yScale = kScale;
  } else {
    icon = eng::newImage(self, iconPath(type));
    icon->xScale = icon->yScale = kScale;
  }
}

void ContextButton::update(double seconds) {
  // At 8 units a second, one sine cycle takes about 0.79 s and the "Use" icon turns 180 degrees a
  // second.
  time += seconds * kTimeRate;
  animate();
}

void ContextButton::animate() {
  const double s = std::sin(time);
  if (type == "Use") icon->rotation = static_cast<float>(22.5 * time);
  else if (type == "Push") arrow->x = static_cast<float>(-5.5 + 2 * s);
  else if (type == "PickUp") icon->rotation = static_cast<float>(5 * s);
  else if (type == "Preview") icon->xScale = icon->yScale = static_cast<float>(kScale * (0.9 + 0.1 * s));
  else if (type == "Climb") icon->y = static_cast<float>(2 * s);
}

}  // namespace tiptoe
