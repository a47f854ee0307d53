/*
 * Puts a switch in front of a button's touch handler and adds the show and hide tweens that work
 * it. Hide closes the switch at once, while show opens it when the growth ends.
 */
#include "sources/ui/SpriteButton/Controller.h"

#include "anim/Tween.h"
#include "sources/effects/easing/ui.h"

namespace tiptoe {

void installTouchGate(BaseButton& button, TouchFn& baseTouch, const bool& touchEnabled,
                      ImageButtonController::Gate gate) {
  // Both references are kept by the handler, so they must live as long as the button can be
  // touched.
  baseTouch = button.touchHandler;
  button.touchHandler = [&baseTouch, &touchEnabled, gate](eng::TouchEvent& ev) {
    if (!touchEnabled) return true;
    bool handled = baseTouch ? baseTouch(ev) : false;
    return gate == ImageButtonController::Gate::ReportBase ? handled : false;
  };
}

// Call it once per button: a second call would store the gate as its own base handler, and the
// next touch would recurse without end.
void ImageButtonController::implementImageButton(BaseButton& button, Gate gate) {
  button_ = &button;
  touchEnabled = true;
  installTouchGate(button, baseTouch, touchEnabled, gate);
}

void ImageButtonController::show() {
  auto& el = button_->element();
  auto& tweens = eng::transition();
  // Stops a hide still under way, which would otherwise pull the same alpha and scale back down.
  tweens.cancel(&el);
  eng::TweenOptions fade;
  fade.time = 200;
  fade.easing = eng::easing::inOutQuad;
  fade.set(eng::TweenProp::alpha, 1);
  tweens.to(el.shared_from_this(), fade);
  eng::TweenOptions grow;
  grow.time = 300;
  grow.easing = easing::ui;
  grow.set(eng::TweenProp::xScale, 1).set(eng::TweenProp::yScale, 1);
  grow.onComplete = [this](const eng::DisplayPtr&) { touchEnabled = true; };
  tweens.to(el.shared_from_this(), grow);
}

void ImageButtonController::hide() {
  touchEnabled = false;
  auto& el = button_->element();
  auto& tweens = eng::transition();
  tweens.cancel(&el);
  eng::TweenOptions o;
  o.time = 200;
  o.easing = eng::easing::inOutQuad;
  o.set(eng::TweenProp::alpha, 0).set(eng::TweenProp::xScale, 0.001).set(eng::TweenProp::yScale, 0.001);
  tweens.to(el.shared_from_this(), o);
}

}  // namespace tiptoe
