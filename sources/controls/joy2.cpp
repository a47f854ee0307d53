/*
 * Reads a direction from the recent path of one finger on the left half of the screen and shows it
 * on two arrows. A touch that begins there places the arrows and starts the trail; each move
 * extends the trail, derives a vector and updates the arrows before reporting it. The end of the
 * touch reports the release first and then, if it was short, a tap.
 */
#include "sources/controls/joy2.h"

#include <cmath>

#include "render/Image.h"

namespace tiptoe {

SwipeStick::SwipeStick() {
  leftArrow_ = eng::newImage(nullptr, kArrow);
  rightArrow_ = eng::newImage(nullptr, kArrow);
  for (auto* a : {leftArrow_.get(), rightArrow_.get()}) {
    a->xScale = a->yScale = 0.2f;
    a->isVisible = false;
  }
  leftArrow_->xScale = -0.2f;  // the picture points right
}

SwipeStick::~SwipeStick() {
  app_.stop();
  if (!eng::Engine::exists()) return;
  leftArrow_->removeSelf();
  rightArrow_->removeSelf();
}

void SwipeStick::enable() {
  app_.listen([this](eng::TouchEvent& e) { return touchListener(e); });
}

void SwipeStick::disable() {
  app_.stop();
  // Forgetting the finger lets the next touch be claimed after enable. The ended hook runs here
  // even if no finger was down.
  touchID_ = -1;
  leftArrow_->isVisible = rightArrow_->isVisible = false;
  if (endedCallback) endedCallback();
}

void SwipeStick::tintArrows() {
  auto look = [](eng::Image& a, bool on) {
    if (on) eng::setFillColor(a, 1, 1, 0, 0.5f);
    else eng::setFillColor(a, 1, 1, 1, 0.2f);
  };
  look(*leftArrow_, left_);
  look(*rightArrow_, right_);
}

bool SwipeStick::touchListener(eng::TouchEvent& event) {
  if (event.phase == "began") {
    if (touchID_ != -1 || event.x >= eng::display().centerX()) return false;
    left_ = right_ = false;
    touchID_ = event.id;
    centerX_ = event.x;
    centerY_ = event.y;
    // The arrows are drawn at a scale of 0.2, so a tenth of the picture's width is half an arrow,
    // and the two meet at the finger.
    const float half = 0.1f * leftArrow_->width();
    leftArrow_->x = centerX_ - half;
    rightArrow_->x = centerX_ + half;
    leftArrow_->y = rightArrow_->y = centerY_ - 30;
    leftArrow_->isVisible = rightArrow_->isVisible = true;
    tintArrows();
    touchTime_ = event.time;
    trail_.assign(1, {event.x, event.y});
    if (beganCallback) beganCallback();
    return true;
  }
  if (touchID_ == -1 || event.id != touchID_) return false;
  if (event.phase == "moved") {
    trail_.push_back({event.x, event.y});
    while (trail_.size() > kTrail) trail_.pop_front();
    const float dx = trail_.back().x - trail_.front().x, dy = trail_.back().y - trail_.front().y;
    const float length = std::hypot(dx, dy);
    float ox = 0, oy = 0;
    // A trail of 3 units or less reports (0, 0). A longer one is divided by at least kRadius: from
    // (100, 50) to (120, 50) it gives (0.5, 0).
    if (length > kDeadZone) {
      const float divisor = length > kRadius ? length : kRadius;
      ox = dx / divisor;
      oy = dy / divisor;
    }
    // An ox of 0 changes neither flag, so the arrow lit last stays lit through a pause or a purely
    // vertical move.
    if (ox < 0) {
      left_ = true;
      right_ = false;
    } else if (ox > 0) {
      right_ = true;
      left_ = false;
    }
    tintArrows();
    if (movedCallback) movedCallback(ox, oy);
    return true;
  }
  if (event.phase == "ended") {
    touchID_ = -1;
    if (endedCallback) endedCallback();
    trail_.clear();
    // Only the distance between the first and last points counts, not the path between them.
    const bool near = std::hypot(event.x - centerX_, event.y - centerY_) < kTapDistance;
    if (near && event.time - touchTime_ < kTapMs && tapCallback) tapCallback({"tap", event.x, event.y});
    leftArrow_->isVisible = rightArrow_->isVisible = false;
    return true;
  }
  return false;
}

}  // namespace tiptoe
