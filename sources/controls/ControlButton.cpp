/*
 * Shows a button's state through the scale and alpha of its picture, with one tween handle shared
 * by presses and the pulse. The pulse is a chain: each half starts the next from its completion
 * callback for as long as isShining holds. A press ends the pulse first on buttons that have
 * `pulses` set, and a release leaves a running pulse alone.
 */
#include "sources/controls/ControlButton.h"

#include <cmath>

#include "anim/Easing.h"

namespace tiptoe {

std::shared_ptr<ControlButton> ControlButton::create(eng::ParentRef parent, float x, float y, const std::string& path,
                                                     float scale) {
  auto b = std::make_shared<ControlButton>();
  b->image = eng::newImage(parent, path);
  b->image->x = x;
  b->image->y = y;
  b->image->xScale = b->image->yScale = scale;
  b->image->alpha = kRestAlpha;
  b->image->name = path;
  b->baseScale_ = scale;
  return b;
}

// Keeps a mirrored picture mirrored: only the size of the scale changes.
void ControlButton::scaleTo(float magnitude, double ms, eng::Easing easing,
                            std::function<void(const eng::DisplayPtr&)> done) {
  float sx = std::copysign(magnitude, image->xScale);
  float sy = std::copysign(magnitude, image->yScale);
  auto opts = eng::TweenOptions::over(ms, std::move(easing));
  opts.set(eng::TweenProp::xScale, sx).set(eng::TweenProp::yScale, sy);
  opts.onComplete = std::move(done);
  scaleTween_ = eng::transition().to(image, std::move(opts));
}

void ControlButton::press() {
  pressed = true;
  if (pulses && isShining) stopShine();
  if (scaleTween_.valid()) scaleTween_.cancel();
  // Dividing by kScale keeps the growth at ten percent for any base size: 0.3 goes to 0.33, and
  // 0.1 to 0.11.
  scaleTo(kPressedScale * baseScale_ / kScale, kPressMs);
}

void ControlButton::release() {
  pressed = false;
  // Releasing a button that was not held must not break its pulse: the pulse owns the scale.
  if (isShining) return;
  if (scaleTween_.valid()) scaleTween_.cancel();
  scaleTo(baseScale_, kPressMs);
}

void ControlButton::shine() {
  // A second call restarts the pulse rather than running two of them at once.
  if (shineTrans.valid()) shineTrans.cancel();
  isShining = true;
  image->alpha = 1;
  pulseUp();
}

void ControlButton::pulseUp() {
  // The callbacks hold the button weakly, so an endless pulse does not keep it alive and the chain
  // ends once it has gone.
  std::weak_ptr<ControlButton> weak = weak_from_this();
  scaleTo(kPressedScale * baseScale_ / kScale, kPulseHalfMs, eng::easing::inOutQuad, [weak](const eng::DisplayPtr&) {
    auto self = weak.lock();
    if (!self || !self->isShining) return;
    self->scaleTo(self->baseScale_, kPulseHalfMs, eng::easing::inOutQuad, [weak](const eng::DisplayPtr&) {
      auto again = weak.lock();
      if (again && again->isShining) again->pulseUp();
    });
    // The handle moves on to the second half, so shine() can cancel whichever half is running.
    self->shineTrans = self->scaleTween_;
  });
  shineTrans = scaleTween_;
}

void ControlButton::stopShine() {
  image->alpha = kRestAlpha;
  // Tweens are cancelled before the scale is written, so none can overwrite the resting size.
  // copysign keeps a mirrored picture mirrored here too.
  eng::transition().cancel(image);
  shineTrans = {};
  scaleTween_ = {};
  image->xScale = std::copysign(baseScale_, image->xScale);
  image->yScale = std::copysign(baseScale_, image->yScale);
  isShining = false;
}

}  // namespace tiptoe
