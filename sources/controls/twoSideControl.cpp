/*
 * Treats the left and right parts of the screen as two independent buttons. Each side remembers
 * the id of the finger that pressed it, and only the end of that same finger releases it.
 */
#include "sources/controls/twoSideControl.h"

namespace tiptoe {

TwoSideControl::~TwoSideControl() { app_.stop(); }

void TwoSideControl::enable() {
  app_.listen([this](eng::TouchEvent& e) { return touchListener(e); });
}

void TwoSideControl::disable() {
  app_.stop();
  left_ = right_ = -1;
}

bool TwoSideControl::touchListener(eng::TouchEvent& event) {
  const auto& m = eng::display();
  // A tenth of the width on each side of the centre is dead: 48 units each way at a width of 480.
  const float band = m.actualContentWidth / 10;
  if (event.phase == "began") {
    if (event.x > m.centerX() + band) {
      if (right_ == -1) {
        right_ = event.id;
        if (onRightClick) onRightClick();
      }
    } else if (event.x < m.centerX() - band && left_ == -1) {
      left_ = event.id;
      if (onLeftClick) onLeftClick();
    }
    return false;
  }
  if (event.phase != "ended") return false;
  // The release goes by id, not position, so a finger that slid across the screen still releases
  // the side it pressed.
  if (event.id == left_) {
    if (onLeftRelease) onLeftRelease();
    left_ = -1;
  } else if (event.id == right_) {
    if (onRightRelease) onRightRelease();
    right_ = -1;
  }
  return false;
}

}  // namespace tiptoe
