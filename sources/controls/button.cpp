/*
 * Tracks press-and-hold rectangles by the id of the finger that landed on them. The callback set
 * by attach handles touches on a rectangle itself, while the app-wide listener gets the moves and
 * lifts nothing else took and releases the button holding that finger's id. enable and disable
 * switch both routes together.
 */
#include "sources/controls/button.h"

#include "render/Image.h"

namespace tiptoe {

bool HoldButton::touchListener(eng::TouchEvent& event) {
  if (event.phase == "began") {
    touchID = event.id;
    isPressed = true;
    if (onClick) onClick();
    return true;
  }
  // Claiming the move keeps it from the app-wide listener, which would release the button.
  if (event.phase == "moved") return true;
  if (event.phase == "ended") {
    touchID = -1;
    isPressed = false;
    if (onRelease) onRelease();
  }
  return false;
}

void HoldButton::release() {
  isPressed = false;
  touchID = -1;
  if (onRelease) onRelease();
}

HoldButtons::~HoldButtons() { app_.stop(); }

void HoldButtons::attach(HoldButton& b) {
  // The reference stays valid because the callback is stored in the button it refers to.
  b.touch = [&b](eng::TouchEvent& e) { return b.touchListener(e); };
}

std::shared_ptr<HoldButton> HoldButtons::create(float x, float y, float width, float height) {
  auto b = eng::make<HoldButton>(nullptr, width, height, 5.0f);
  b->x = x;
  b->y = y;
  eng::setFillColor(*b, 1, 0, 0.3f, 0.3f);
  if (enabled_) attach(*b);
  else b->isVisible = false;
  buttons_.push_back(b);
  return b;
}

bool HoldButtons::globalTouchListener(eng::TouchEvent& event) {
  if (event.phase != "moved" && event.phase != "ended") return false;
  for (auto& b : buttons_)
    if (b->isPressed && b->touchID == event.id) b->release();
  return true;
}

void HoldButtons::enable() {
  enabled_ = true;
  app_.listen([this](eng::TouchEvent& e) { return globalTouchListener(e); });
  for (auto& b : buttons_) {
    attach(*b);
    b->isVisible = true;
  }
}

void HoldButtons::disable() {
  enabled_ = false;
  app_.stop();
  for (auto& b : buttons_) {
    b->touch = nullptr;
    b->isVisible = false;
  }
}

}  // namespace tiptoe
