/*
 * Gives a display object button behaviour through replaceable hooks. A touch enters through the
 * listener and dispatch(), which claims it by id and passes each phase on; the press state then
 * decides whether lifting the finger counts as a click. A guard obtained through baseButtonGuard()
 * can refuse a new touch before it is claimed. implementBaseButton() must run first, since the
 * other methods use the object it stores.
 */
#include "sources/ui/BaseButton/Controller.h"

#include "anim/Tween.h"
#include "input/Input.h"
#include "sources/other/math.h"
#include "sources/ui/ButtonContainer/Container.h"

namespace tiptoe {

void pressLook(eng::DisplayObject& element, float scale) {
  auto& tweens = eng::transition();
  // Stops the previous look, so a quick press and release do not pull the scale in two directions.
  tweens.cancel(&element);
  eng::TweenOptions o;
  o.time = 100;
  o.easing = eng::easing::inOutQuad;
  o.set(eng::TweenProp::xScale, scale).set(eng::TweenProp::yScale, scale);
  tweens.to(element.shared_from_this(), o);
}

void releaseLook(eng::DisplayObject& element) { pressLook(element, 1); }

void BaseButton::implementBaseButton(eng::DisplayObject& self, ButtonOptions options) {
  self_ = &self;
  radius = options.radius;
  if (options.anchorTop) {
    if (auto* part = anchorPart()) {
      part->anchorX = 1;
      part->anchorY = 0;
    }
  }
  touchHandler = [this](eng::TouchEvent& ev) { return dispatch(ev); };
  onPress = [this](eng::TouchEvent*) {
    pressLook(*self_, 0.95f);
    if (pressCallback) pressCallback();
  };
  onRelease = [this](eng::TouchEvent*) {
    releaseLook(*self_);
    if (releaseCallback) releaseCallback();
  };
  onBegan = [](eng::TouchEvent&) {};
  onEnd = [](eng::TouchEvent&) {};
  onMove = [](eng::TouchEvent&) {};
  pressCallback = [] {};
  releaseCallback = [] {};
  // An enable hook set beforehand stays in place and is also remembered in baseEnable; otherwise a
  // plain one is supplied.
  if (enable) baseEnable = enable;
  else enable = [this] { listen(); };
  if (!disable) disable = [this] { unlisten(); };
  userData = std::move(options.userData);
  onClick = std::move(options.onClick);
  // A locked button gets its hooks but no listener, so it ignores touches until it is enabled.
  if (!options.locked) listen();
}

void BaseButton::listen() {
  // The listener looks the handler up when the event arrives, so later wrappers take effect.
  self_->touch = [this](eng::TouchEvent& ev) { return touchHandler ? touchHandler(ev) : false; };
}

void BaseButton::unlisten() { self_->touch = nullptr; }

bool BaseButton::dispatch(eng::TouchEvent& ev) {
  auto& guard = baseButtonGuard();
  if (ev.phase == "began") {
    if (guard.refuses(ev)) return false;
    // Focus keeps later phases coming here even when the finger leaves the button, which
    // touchMoved() needs.
    eng::input().setFocus(self_, ev.id);
    touchID = ev.id;
    guard.store(ev);
    if (onBegan) onBegan(ev);
    return touchBegan(ev);
  }
  // Rejects other fingers, and the rest of a touch that reset() has dropped.
  if (!touchID || *touchID != ev.id) return false;
  if (ev.phase == "moved") return touchMoved(ev);
  if (ev.phase == "ended" || ev.phase == "cancelled") {
    eng::input().releaseFocus(self_, ev.id);
    touchID.reset();
    if (onEnd) onEnd(ev);
    return touchEnded(ev);
  }
  return false;
}

bool BaseButton::touchBegan(eng::TouchEvent& ev) {
  // Without a radius, the start counts as inside with no bounds test; with one, a start outside
  // the circle is claimed but does not press.
  if (!down && (!radius || pointInside(ev.x, ev.y))) {
    if (onPress) onPress(&ev);
    down = true;
  }
  return true;
}

bool BaseButton::touchMoved(eng::TouchEvent& ev) {
  if (onMove) onMove(ev);
  bool inside = pointInside(ev.x, ev.y);
  // Sliding off releases the button and sliding back presses it again, each hook firing once per
  // crossing.
  if (down && !inside) {
    if (onRelease) onRelease(&ev);
    down = false;
  } else if (!down && inside) {
    if (onPress) onPress(&ev);
    down = true;
  }
  return true;
}

bool BaseButton::touchEnded(eng::TouchEvent& ev) {
  // After sliding off, the press state is false, so lifting the finger there does not click.
  if (down && onClick) {
    if (auto c = container.lock()) c->buttonClick(*this);
    // The hook may replace itself; keep the one that is running alive.
    auto click = onClick;
    click(*this);
  }
  // Runs even if sliding off already released the button, so release hooks must bear a second
  // call.
  if (onRelease) onRelease(&ev);
  down = false;
  return true;
}

bool BaseButton::pointInside(float x, float y) const {
  // The circle is centred on the object's own origin, and its edge is outside: with a radius of
  // 20, a distance of exactly 20 misses.
  if (radius) {
    eng::Vec2 o = self_->localToContent({0, 0});
    return math::distance(math::Point{o.x, o.y}, math::Point{x, y}) < *radius;
  }
  eng::Bounds b = self_->contentBounds();
  return b.xMin <= x && x <= b.xMax && b.yMin <= y && y <= b.yMax;
}

void BaseButton::reset() {
  touchID.reset();
  if (down) {
    // There is no event here, so release hooks must accept null.
    if (onRelease) onRelease(nullptr);
    down = false;
  }
}

}  // namespace tiptoe
