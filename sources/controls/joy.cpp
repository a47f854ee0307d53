/*
 * Turns one finger on the left half of the screen into an offset vector. A touch that begins there
 * is claimed by its id and becomes the centre, later moves are measured from that centre, and its
 * end frees the stick for the next finger. The circles are made once and merely faded in and out.
 */
#include "sources/controls/joy.h"

#include <cmath>

#include "render/Factories.h"

namespace tiptoe {

Joystick::Joystick() {
  base_ = eng::newCircle(nullptr, 0, 0, kRadius);
  thumb_ = eng::newCircle(nullptr, 0, 0, kThumbRadius);
  base_->alpha = thumb_->alpha = 0;
}

Joystick::~Joystick() {
  app_.stop();
  if (!eng::Engine::exists()) return;
  base_->removeSelf();
  thumb_->removeSelf();
}

void Joystick::enable() {
  app_.listen([this](eng::TouchEvent& e) { return touchListener(e); });
}

void Joystick::disable() {
  app_.stop();
  base_->alpha = thumb_->alpha = 0;
}

bool Joystick::touchListener(eng::TouchEvent& event) {
  if (event.phase == "began") {
    if (touchID_ != -1 || event.x >= eng::display().centerX()) return false;
    touchID_ = event.id;
    centerX_ = event.x;
    centerY_ = event.y;
    for (auto* c : {base_.get(), thumb_.get()}) {
      c->x = centerX_;
      c->y = centerY_;
      c->alpha = kShownAlpha;
    }
    if (beganCallback) beganCallback();
    return false;
  }
  // While no finger is held touchID_ is -1, so the second test also rejects an event whose own id
  // is -1.
  if (event.id != touchID_ || touchID_ == -1) return false;
  if (event.phase == "moved") {
    const float dx = event.x - centerX_, dy = event.y - centerY_;
    const float d = std::hypot(dx, dy);
    // Dividing by at least kRadius keeps short offsets proportional and caps long ones: (20, 0)
    // gives (0.5, 0), while (30, 40), 50 long, gives (0.6, 0.8).
    const float divisor = d > kRadius ? d : kRadius;
    const float ox = dx / divisor, oy = dy / divisor;
    thumb_->x = centerX_ + ox * kRadius;
    thumb_->y = centerY_;
    if (movedCallback) movedCallback(ox, oy);
  } else if (event.phase == "ended") {
    touchID_ = -1;
    if (endedCallback) endedCallback();
    base_->alpha = thumb_->alpha = 0;
  }
  return false;
}

}  // namespace tiptoe
