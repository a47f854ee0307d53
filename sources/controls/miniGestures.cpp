/*
 * Recognises swipes and taps from a single tracked finger on the right half of the screen. A touch
 * sets an anchor point and time; moves are measured from that anchor until one is long enough, and
 * its angle is then looked up in a table of ranges. Recognition clears touchID_, so the rest of
 * that touch, its end included, is ignored and cannot also count as a tap.
 */
#include "sources/controls/miniGestures.h"

#include <cmath>

namespace tiptoe {

namespace {

// fmod keeps the sign of its argument, so negative results are shifted up: -45 becomes 315.
double wrap360(double a) {
  a = std::fmod(a, 360.0);
  return a < 0 ? a + 360 : a;
}

}  // namespace

const std::vector<MiniGestures::Gesture>& MiniGestures::gestures() {
  static const std::vector<Gesture> table = {
      {"swipe_up", 270, 45}, {"swipe_down", 90, 45}, {"swipe_right", 0, 45}, {"swipe_left", 180, 45}};
  return table;
}

std::vector<std::string> MiniGestures::gesturesAt(double angle) {
  std::vector<std::string> out;
  for (const auto& g : gestures()) {
    // For swipe_right, 0 with a spread of 45 gives lo 315 and hi 45. An angle of 20 is then tested
    // against 0 to 45, and 350 against 315 to 360.
    double lo = wrap360(g.angle - g.spread), hi = wrap360(g.angle + g.spread);
    if (lo > hi) {
      // A range across 0 counts as its lower part for angles below 180, else its upper part.
      if (angle < 180) lo = 0;
      else hi = 360;
    }
    if (angle >= lo && angle <= hi) out.push_back(g.name);
  }
  return out;
}

MiniGestures::~MiniGestures() { app_.stop(); }

void MiniGestures::enable() {
  app_.listen([this](eng::TouchEvent& e) { return touchListener(e); });
}

void MiniGestures::disable() { app_.stop(); }

bool MiniGestures::touchListener(eng::TouchEvent& event) {
  const auto& m = eng::display();
  if (event.phase == "began") {
    const bool inside = event.x >= m.centerX() && event.x <= m.screenOriginX + m.actualContentWidth &&
                        event.y >= m.screenOriginY && event.y <= m.screenOriginY + m.actualContentHeight;
    if (!inside) return false;
    movedOn_ = false;
    touchID_ = event.id;
    startX_ = event.x;
    startY_ = event.y;
    touchTime_ = event.time;
    return false;
  }
  if (touchID_ == -1 || event.id != touchID_) return false;
  if (event.phase == "moved") {
    // The move that re-anchors is then measured against itself, at distance 0, so it recognises
    // nothing; the next move is the first that can.
    if (event.time - touchTime_ > kReanchorMs) {
      startX_ = event.x;
      startY_ = event.y;
      touchTime_ = event.time;
      movedOn_ = true;
    }
    const double elapsed = event.time - touchTime_;
    const float dx = event.x - startX_, dy = event.y - startY_;
    if (elapsed > kMaxGestDuration || std::hypot(dx, dy) < kMinDistance) return false;
    // In double precision and rounded to a millionth of a degree, so that a diagonal lands
    // exactly on the edge two gestures share.
    const double degrees = std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * 180 / M_PI;
    const double angle = wrap360(std::round(degrees * 1e6) / 1e6);
    // A diagonal on a shared edge calls the hook twice: 45 reports swipe_down and then
    // swipe_right.
    for (const auto& name : gesturesAt(angle))
      if (gestCallback) gestCallback({name});
    touchID_ = -1;  // one recognition per touch
    return false;
  }
  if (event.phase == "ended") {
    const bool near = std::hypot(event.x - startX_, event.y - startY_) < kTapDistance;
    if (near && event.time - touchTime_ < kTapMs && !movedOn_ && tapCallback) tapCallback({"tap", event.x, event.y});
    touchID_ = -1;
  }
  return false;
}

}  // namespace tiptoe
