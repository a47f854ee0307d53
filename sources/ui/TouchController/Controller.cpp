/*
 * Turns the raw touches of one display object into began, move, end, press, release and click
 * hooks. dispatch claims a touch when it begins and passes on later phases only if they carry the
 * claimed id. The down flag links the handlers: leaving the bounds clears it, coming back sets it,
 * and touchEnded clicks only while it is set.
 */
#include "sources/ui/TouchController/Controller.h"

#include <cmath>
#include <numbers>

#include "input/Input.h"
#include "sources/ui/BaseButton/Guard.h"

namespace tiptoe {

void TouchController::implementTouchController(eng::DisplayObject& self) {
  self_ = &self;
  touchHandler = [this](eng::TouchEvent& ev) { return dispatch(ev); };
  auto nothing = [](TouchController&, eng::TouchEvent&) {};
  onBegan = onMove = onEnd = onPress = onRelease = nothing;
  // Looks touchHandler up at every touch, so it can be replaced or emptied later. Both lambdas
  // hold a bare this, so the controller must live as long as the element can be touched.
  self.touch = [this](eng::TouchEvent& ev) { return touchHandler ? touchHandler(ev) : false; };
}

bool TouchController::dispatch(eng::TouchEvent& ev) {
  auto& guard = touchControllerGuard();
  if (ev.phase == "began") {
    if (guard.refuses(ev)) return false;
    eng::input().setFocus(self_, ev.id);
    touchID = ev.id;
    guard.store(ev);
    return touchBegan(ev);
  }
  if (!touchID || *touchID != ev.id) return false;
  if (ev.phase == "moved") return touchMoved(ev);
  if (ev.phase == "ended" || ev.phase == "cancelled") {
    eng::input().releaseFocus(self_, ev.id);
    touchID.reset();
    return touchEnded(ev);
  }
  return false;
}

bool TouchController::touchBegan(eng::TouchEvent& ev) {
  if (onBegan) onBegan(*this, ev);
  if (!down) {
    if (onPress) onPress(*this, ev);
    down = true;
  }
  return true;
}

bool TouchController::touchMoved(eng::TouchEvent& ev) {
  if (onMove) onMove(*this, ev);
  bool inside = pointInside(ev.x, ev.y);
  if (down && !inside) {
    if (onRelease) onRelease(*this, ev);
    down = false;
  } else if (!down && inside) {
    if (onPress) onPress(*this, ev);
    down = true;
  }
  return true;
}

bool TouchController::touchEnded(eng::TouchEvent& ev) {
  if (onEnd) onEnd(*this, ev);
  if (down && onClick) {
    // Copied so that the click may replace onClick while it runs.
    auto click = onClick;
    click(*this, ev);
  }
  down = false;
  return true;
}

bool TouchController::pointInside(float x, float y) const {
  eng::Bounds b = self_->contentBounds();
  return b.xMin <= x && x <= b.xMax && b.yMin <= y && y <= b.yMax;
}

std::string TouchController::getDir(float x, float y) const {
  eng::Vec2 o = self_->localToContent({0, 0});
  // Gives 0 to 360 degrees with 180 pointing along positive x: (1, 0) gives 180, "right"; (0, 1)
  // gives 270, "down"; (1, 1) gives 225, still "right". The origin itself also gives 180.
  double a = 180.0 + std::atan2(y - o.y, x - o.x) * 180.0 / std::numbers::pi;
  a = std::round(a * 1e4) / 1e4;  // exact diagonals land on their boundary, not past it
  if (a > 135 && a <= 225) return "right";
  if (a > 225 && a <= 315) return "down";
  if (a > 45 && a <= 135) return "up";
  return "left";
}

}  // namespace tiptoe
