/*
 * Turns touches near the bottom-left corner into "left" and "right" key events, choosing the arrow
 * nearer to the finger. The pressed flags keep a moving finger from sending the same "down" again.
 * A landing finger is treated as a move, and the wiring's own move call right after it finds the
 * arrow already pressed and changes nothing. The arrows exist only after init, which the touch
 * handlers rely on.
 */
#include "sources/controls/ClusterTouch.h"
#include "sources/controls/direction_buttons.h"

#include <stdexcept>

#include "sources/controls/KeySender.h"
#include "sources/other/math.h"

namespace tiptoe {

DirectionButtons& directionButtons() { return eng::Engine::current().service<DirectionButtons>(); }

void DirectionButtons::init() {
  if (group) return;
  const auto& m = eng::display();
  float left = m.screenOriginX;
  float bottom = m.screenOriginY + m.actualContentHeight;
  group = eng::newGroup(nullptr);
  group->name = "direction_buttons";
  background = eng::newCircle(group, left, bottom, kHitRadius);
  background->alpha = 0;
  background->isHitTestable = true;
  background->name = "direction_hit";
  leftArrow = ControlButton::create(group, left + 30, bottom - 60, "images/interfejs/left.png");
  rightArrow = ControlButton::create(group, left + 70, bottom - 30, "images/interfejs/right.png");
  implementTouch();
  enableTouch();
}

void DirectionButtons::implementTouch() {
  wireClusterTouch(
      touchController, *background, [this](eng::TouchEvent& ev) { touchBegan(ev); },
      [this](eng::TouchEvent& ev) { touchMoved(ev); }, [this](eng::TouchEvent& ev) { touchEnded(ev); });
}

void DirectionButtons::isInitialized() const {
  if (!leftArrow || !rightArrow || !background) throw std::logic_error(kNotInitialized);
}

void DirectionButtons::leftArrowPressed() {
  leftArrow->press();
  sendKey("down", "left");
}
void DirectionButtons::rightArrowPressed() {
  rightArrow->press();
  sendKey("down", "right");
}
void DirectionButtons::leftArrowReleased() {
  leftArrow->release();
  sendKey("up", "left");
}
void DirectionButtons::rightArrowReleased() {
  rightArrow->release();
  sendKey("up", "right");
}

void DirectionButtons::refresh() {
  // Controls::refresh can call this before init, when there are no arrows yet. Otherwise a held
  // arrow sends its "down" again, with flags and pictures left as they are.
  if (!leftArrow || !rightArrow) return;
  if (rightArrow->pressed) sendKey("down", "right");
  if (leftArrow->pressed) sendKey("down", "left");
}

void DirectionButtons::reset() {
  if (!leftArrow || !rightArrow) return;
  // Only the flag and the picture are reset; no "up" is sent, so key listeners do not learn of it.
  leftArrow->release();
  rightArrow->release();
}

bool DirectionButtons::leftIsNearer(const eng::TouchEvent& ev) const {
  math::Point p{ev.x, ev.y};
  double dl = math::distance(p, math::Point{leftArrow->x(), leftArrow->y()});
  double dr = math::distance(p, math::Point{rightArrow->x(), rightArrow->y()});
  // A tie goes to left. A finger 60 right of and 40 above the corner is about 36 from the left
  // arrow and 14 from the right one, so right wins.
  return dl <= dr;
}

void DirectionButtons::touchBegan(eng::TouchEvent& ev) { touchMoved(ev); }

void DirectionButtons::touchMoved(eng::TouchEvent& ev) {
  bool left = leftIsNearer(ev);
  // The new arrow goes down before the old one comes up.
  if (left) {
    if (!leftArrow->pressed) leftArrowPressed();
    if (rightArrow->pressed) rightArrowReleased();
  } else {
    // Sliding over from the left arrow sends "down" for right, then "up" for left, so for a moment
    // both keys count as held.
    if (!rightArrow->pressed) rightArrowPressed();
    if (leftArrow->pressed) leftArrowReleased();
  }
}

void DirectionButtons::touchEnded(eng::TouchEvent&) {
  // The flags decide, not the finger's position, so a lift anywhere releases the held arrow and
  // sends no "up" for the other.
  if (rightArrow->pressed) rightArrowReleased();
  if (leftArrow->pressed) leftArrowReleased();
}

}  // namespace tiptoe
