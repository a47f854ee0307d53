/*
 * setPosition turns the point's movement into evenly spread stamps, and update ages them until
 * they are removed. The two meet only in the stamp list.
 */
#include "sources/effects/tail/Tail.h"

#include <cmath>

#include "render/Factories.h"

namespace tiptoe {

std::shared_ptr<Tail> Tail::create(float x, float y) {
  auto t = std::make_shared<Tail>();
  t->name = "tail";
  t->lastX = x;
  t->lastY = y;
  return t;
}

void Tail::setPosition(float px, float py) {
  const double d = std::hypot(double(px) - lastX, double(py) - lastY);
  const int n = static_cast<int>(std::floor(d / kSpacing));
  // lastX and lastY stay put on a short move, so several small moves add up until they reach the
  // spacing.
  if (n == 0) return;
  const float fromX = lastX, fromY = lastY;
  for (int i = 1; i <= n; ++i) {
    // A move of 50 gives n = 2 and stamps at 25 and 50: the step stretches so that the last stamp
    // lands on the point itself.
    lastX = fromX + (px - fromX) * static_cast<float>(i) / static_cast<float>(n);
    lastY = fromY + (py - fromY) * static_cast<float>(i) / static_cast<float>(n);
    auto stamp = eng::newImage(this, kStamp);
    stamp->x = lastX + kStampDx;
    stamp->y = lastY;
    stamp->alpha = kStampAlpha;
    stamps_.push_back({stamp, kStampAlpha});
  }
}

void Tail::update() {
  // Going backwards, an erase shifts only stamps that have already been handled.
  for (size_t i = stamps_.size(); i-- > 0;) {
    Stamp& s = stamps_[i];
    s.alpha -= kFade;
    s.picture->alpha = static_cast<float>(s.alpha);
    s.picture->yScale *= kSquash;
    if (s.alpha < kGone) {
      if (!s.picture->removed()) s.picture->removeSelf();
      stamps_.erase(stamps_.begin() + static_cast<long>(i));
    }
  }
}

void Tail::clear() {
  for (size_t i = stamps_.size(); i-- > 0;)
    if (!stamps_[i].picture->removed()) stamps_[i].picture->removeSelf();
  stamps_.clear();
}

}  // namespace tiptoe
