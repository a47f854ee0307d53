// The picture bubble's behaviour: timing, tapping through, closing and following.
#include <algorithm>

#include "anim/Tween.h"
#include "core/Log.h"
#include "sources/effects/easing/ui.h"
#include "sources/ui/Dialog/Dialog.h"

namespace tiptoe {

namespace {

constexpr double kHoldTimer = 9999;  // holds the automatic step until the next picture is in

// A slow breathing pulse around `base`, for as long as the picture exists.
void pulse(const eng::DisplayPtr& picture, float base, bool up) {
  // Each half swing takes 800 ms and its end starts the opposite one. Scales are absolute, so a
  // picture fitted at 0.5 swings between 0.475 and 0.525.
  auto o = eng::TweenOptions::over(800, eng::easing::inOutQuad);
  const double s = base * (up ? 1.05 : 0.95);
  o.set(eng::TweenProp::xScale, s).set(eng::TweenProp::yScale, s);
  o.onComplete = [base, up](const eng::DisplayPtr& p) { pulse(p, base, !up); };
  eng::transition().to(picture, o);
}

}  // namespace

// Needs a finished view: it reads images, qm and autoAdvance, and show() grows the bubble from the
// tiny scale already set.
void Dialog::implementController() {
  // Item bubbles are automatic but keep the short time.
  pictureTime = (autoAdvance && !qm) ? 5 : 2;
  imageId = 1;
  timer = pictureTime;

  for (auto& p : images) pulse(p.image, p.baseScale, true);
  if (qm) pulse(qm, 1, false);

  implementBaseButton(*this);
  BaseButton::onClick = [this](BaseButton&) { click(); };
  onPress = [this](eng::TouchEvent*) {
    // Once hide() has begun, a press must not cancel its tween, since the end of that tween is
    // what removes the bubble.
    if (!hiding) scaleTo(0.9f * contentScale, 150);
  };
  onRelease = [this](eng::TouchEvent*) {
    if (!hiding) scaleTo(contentScale, 150);
  };

  UpdateController::implement(shared_from_this());
  addFinalizeListener([](eng::DisplayObject& self) {
    if (eng::Engine::exists()) eng::transition().cancel(&self);
  });
  show();
}

// Press, release, show and hide share scaleTween_, so starting one replaces the other instead of
// both driving the scale.
void Dialog::scaleTo(float scale, double ms) {
  auto& tweens = eng::transition();
  tweens.cancel(scaleTween_);
  auto o = eng::TweenOptions::over(ms, eng::easing::inOutQuad);
  o.set(eng::TweenProp::xScale, scale).set(eng::TweenProp::yScale, scale);
  scaleTween_ = tweens.to(shared_from_this(), o);
}

void Dialog::show() {
  auto& tweens = eng::transition();
  tweens.cancel(scaleTween_);
  auto o = eng::TweenOptions::over(200, eng::easing::inOutQuad);
  o.set(eng::TweenProp::xScale, contentScale).set(eng::TweenProp::yScale, contentScale);
  o.set(eng::TweenProp::alpha, 1);
  scaleTween_ = tweens.to(shared_from_this(), o);
}

void Dialog::hide(std::function<void()> done) {
  hiding = true;
  auto& tweens = eng::transition();
  tweens.cancel(scaleTween_);
  auto o = eng::TweenOptions::over(200, eng::easing::inOutQuad);
  o.set(eng::TweenProp::xScale, 0.001).set(eng::TweenProp::yScale, 0.001).set(eng::TweenProp::alpha, 0);
  o.onComplete = [done = std::move(done)](const eng::DisplayPtr&) {
    if (done) done();
  };
  scaleTween_ = tweens.to(shared_from_this(), o);
}

// Sets finalizing before the 200 ms shrink, so neither a tap nor the timer can close twice;
// closeEvent and the removal wait for the shrink to end.
void Dialog::close(bool lastPicture) {
  if (finalizing) return;
  finalizing = true;
  std::weak_ptr<eng::DisplayObject> weak = shared_from_this();
  hide([weak, lastPicture] {
    auto self = std::static_pointer_cast<Dialog>(weak.lock());
    if (!self) return;
    if (self->closeEvent) {
      // Runs a copy, so the hook may replace closeEvent while it is running; it may also remove
      // the bubble, hence the removed() check below.
      auto hook = self->closeEvent;
      hook(*self, lastPicture);
    }
    if (!self->removed()) self->removeSelf();
  });
}

// Holds the timer first, or update() would call this again on the next frame while a fade is
// running. On the last picture it closes with true; before that, a showNext that answers false
// closes with false.
void Dialog::click() {
  timer = kHoldTimer;
  if (finalizing) return;
  if (imageId >= imageCount()) {
    close(true);
    return;
  }
  if (showNext && !showNext(*this)) {
    close(false);
    return;
  }
  nextImage();
}

void Dialog::popCloseCue() {
  isShown = true;
  auto& tweens = eng::transition();
  tweens.cancel(closeBtn);
  auto o = eng::TweenOptions::over(250, easing::ui);
  o.set(eng::TweenProp::xScale, 0.35).set(eng::TweenProp::yScale, 0.35);
  tweens.to(closeBtn, o);
}

void Dialog::hideCloseCue() {
  auto& tweens = eng::transition();
  tweens.cancel(closeBtn);
  auto o = eng::TweenOptions::over(100);
  o.set(eng::TweenProp::xScale, 0.001).set(eng::TweenProp::yScale, 0.001);
  o.onComplete = [this](const eng::DisplayPtr&) { isShown = false; };
  tweens.to(closeBtn, o);
}

// Does nothing on the last picture or while the current one is already fading, so a fast double
// tap moves on by one picture only.
void Dialog::nextImage() {
  if (imageId < 1 || imageId >= imageCount()) return;
  auto& current = images[imageId - 1];
  if (current.hiding) return;
  hideCloseCue();
  current.hiding = true;
  auto out = eng::TweenOptions::over(200, eng::easing::inOutQuad);
  out.set(eng::TweenProp::alpha, 0);
  // The bubble outlives its pictures' tweens (they stop with it), so `this` is safe here.
  out.onComplete = [this](const eng::DisplayPtr&) {
    // imageId moves on only after the fade-out: from 1 it becomes 2 and images[1] fades in, with
    // the picture time counted from the start of that fade.
    ++imageId;
    auto in = eng::TweenOptions::over(200, eng::easing::inOutSine);
    in.set(eng::TweenProp::alpha, 1);
    eng::transition().to(images[imageId - 1].image, in);
    timer = pictureTime;
  };
  eng::transition().to(current.image, out);
}

void Dialog::stickTo(const eng::DisplayPtr& t, float dx, float dy) {
  targetObject.reset();
  targetSkeleton.reset();
  targetBone = nullptr;
  target = t;
  offsetX = dx;
  offsetY = dy;
  if (!t) return;
  if (auto* p = t->parent(); p && p != parent()) p->insert(shared_from_this());
  x = t->x + dx;
  y = t->y + dy;
}

void Dialog::stickToSkeleton(const eng::DisplayPtr& object, const std::shared_ptr<eng::Skeleton>& skeleton,
                             const std::string& boneName, float dx, float dy) {
  // Looked up and checked before any field changes, so a throw leaves the earlier target in place.
  eng::Bone* bone = skeleton ? skeleton->findBone(boneName) : nullptr;
  if (!object || !bone) throw DialogError("Dialog: no bone \"" + boneName + "\" to stick to");
  target.reset();
  targetObject = object;
  targetSkeleton = skeleton;
  targetBone = bone;
  offsetX = dx;
  offsetY = dy;
  if (auto* p = object->parent(); p && p != parent()) p->insert(shared_from_this());
  x = object->x + bone->worldX + dx;
  y = object->y + bone->worldY + dy;
}

// Covers a share of the remaining distance each frame: a 0.02 s frame gives 0.1, so 50 units off
// becomes 45. From 0.2 s on the share is 1 and the bubble lands on its place.
void Dialog::follow(double seconds) {
  // A long stalled frame must not fling the bubble past its place.
  const float k = static_cast<float>(std::min(1.0, seconds * kFollowRate));
  if (auto t = target.lock()) {
    if (auto* p = t->parent(); p && p != parent()) p->insert(shared_from_this());
    x += (t->x + offsetX - x) * k;
    y += (t->y + offsetY - y) * k;
    return;
  }
  auto o = targetObject.lock();
  auto skeleton = targetSkeleton.lock();
  // targetBone is a bare pointer into the skeleton, so it is read only while the skeleton is
  // locked.
  if (o && skeleton && targetBone) {
    x += (o->x + targetBone->worldX + offsetX - x) * k;
    y += (o->y + targetBone->worldY + offsetY - y) * k;
  }
}

void Dialog::update(double seconds) {
  timer -= seconds;
  // When time runs out a manual bubble only shows its cue; an automatic or autoClose one taps
  // itself.
  if (!autoClose && !autoAdvance) {
    if (timer < 0 && !isShown) popCloseCue();
  } else if (timer < 0) {
    click();
  }
  if (!removed()) follow(seconds);
}

}  // namespace tiptoe
