/*
 * Builds the developer menus' shared shape and runs its entry and exit. buildShape() must come
 * first, since it makes the two parts the other methods move and leaves the menu raised and the
 * backdrop transparent. dropIn() and flyOut() tween those parts, and flyOut() ends by removing the
 * whole menu.
 */
#include "sources/ui/DropInMenu/DropInMenu.h"

#include "anim/Tween.h"

namespace tiptoe {

void DropInMenu::buildShape(float boxWidth, float boxHeight, float boxY) {
  const auto& m = eng::display();
  bg = eng::newRect(this, 0, 0, m.actualContentWidth, m.actualContentHeight);
  // The fill's 0.8 is multiplied by bg's own alpha, so the backdrop is 80% dark once faded in.
  bg->setFillColor(0, 0, 0, 0.8f);
  bg->touch = [](eng::TouchEvent&) { return true; };  // nothing below can be touched
  menu = eng::newGroup(this);
  box = eng::newRoundedRect(menu, 0, boxY, boxWidth, boxHeight, 10);
  box->setFillColor(0.93f, 0.9f, 0.82f);
  box->strokeWidth = 2;
  box->setStrokeColor(0.25f, 0.2f, 0.15f);
  menu->y = -kDropHeight;
  bg->alpha = 0;
}

std::shared_ptr<TextButton> DropInMenu::addButton(float y, const std::string& label) {
  return TextButton::create(menu, 0, y, kButtonWidth, kButtonHeight, label, eng::kSystemFont, kLabelSize);
}

void DropInMenu::dropIn() {
  toFront();
  auto& t = eng::transition();
  // Cancels a running flight so that two tweens don't pull at the same property.
  t.cancel(menu);
  t.cancel(bg);
  t.to(menu, eng::TweenOptions::over(300, eng::easing::outQuad).set(eng::TweenProp::y, 0));
  t.to(bg, eng::TweenOptions::over(300, eng::easing::outQuad).set(eng::TweenProp::alpha, 1));
}

void DropInMenu::flyOut() {
  auto& t = eng::transition();
  t.cancel(menu);
  t.cancel(bg);
  t.to(menu, eng::TweenOptions::over(500, eng::easing::inQuad).set(eng::TweenProp::y, -500));
  auto o = eng::TweenOptions::over(300, eng::easing::outQuad).set(eng::TweenProp::alpha, 0);
  // Weak, so the tween's callback doesn't keep alive a menu that was removed some other way.
  std::weak_ptr<eng::DisplayObject> weak = shared_from_this();
  o.onComplete = [weak](const eng::DisplayPtr&) {
    if (auto self = weak.lock(); self && !self->removed()) self->removeSelf();
  };
  t.to(bg, o);
}

}  // namespace tiptoe
