/*
 * Pairs two pads behind a single button and slides them in and out of view. A click flips both,
 * which keeps exactly one active. The hidden flag, not visibility, decides whether clicks count.
 */
#include "sources/ui/AnimalSwitch/Switch.h"

#include "anim/Tween.h"

namespace tiptoe {

std::shared_ptr<AnimalSwitch> AnimalSwitch::create(const eng::GroupPtr& parent, float x, float y, float size) {
  std::shared_ptr<AnimalSwitch> sw(new AnimalSwitch());
  if (parent) parent->insert(sw);
  else eng::stage().adopt(sw);
  sw->name = "AnimalSwitch";
  sw->size_ = size;
  // View: the pads off the screen; pad 2 starts active, holding no animal yet.
  sw->pads_ = eng::newGroup(sw.get());
  sw->pad1_ = SwitchPad::create(*sw->pads_, size, false);
  sw->pad2_ = SwitchPad::create(*sw->pads_, size, true);
  sw->pad1_->setAnimal("gnome");
  // The empty name has no avatar, so the pad shows the fallback item picture.
  sw->pad2_->setAnimal("");
  // Controller: the whole switch is the button.
  AnimalSwitch* raw = sw.get();
  ButtonOptions options;
  options.onClick = [raw](BaseButton&) { raw->click(); };
  sw->implementBaseButton(*sw, std::move(options));
  sw->x = x;
  sw->y = y;
  return sw;
}

void AnimalSwitch::setAnimal(const std::string& animalName) {
  activePad()->setAnimal(animalName);
  (pad1_->active() ? pad2_ : pad1_)->setAnimal("gnome");
}

void AnimalSwitch::slide(float toX) {
  auto& tweens = eng::transition();
  tweens.cancel(pads_.get());
  eng::TweenOptions o = eng::TweenOptions::over(kSlideMs, eng::easing::inOutQuad);
  o.set(eng::TweenProp::x, toX);
  tweens.to(pads_, o);
}

void AnimalSwitch::show() {
  isVisible = true;
  hidden_ = false;
  // For a size of 50 the group moves to -110; the pads sit at 55 inside it, so their centres end
  // at -55.
  slide(kShownPads * size_);
}

void AnimalSwitch::hide() {
  // Set before the slide starts, so clicks during it are already ignored.
  hidden_ = true;
  slide(0);
}

void AnimalSwitch::click() {
  if (hidden_) return;
  // Only the pad turning active sends a record, and activePad() already names that pad when the
  // scene receives it.
  pad1_->flip();
  pad2_->flip();
}

}  // namespace tiptoe
