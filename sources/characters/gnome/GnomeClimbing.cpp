// Climbing (the body turns static and is moved by a tween), gripping, sliding, carrying and
// the head's target angle.
#include <cmath>

#include "core/Log.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/ui/NoiseMeter/Meter.h"

namespace tiptoe {

// Only y is tweened; the hero stays static and busy after arrival until endClimb(), which go()
// calls when a direction is pressed. On arrival hanging_ goes up, so advanceViews() stops the
// clock and the climbing pose freezes.
void Gnome::climb(float cx, float targetY, double timeMs, std::function<void()> callback) {
  if (gone()) return;
  x = cx;
  climbing_ = true;
  body_.setType(eng::BodyType::Static);  // its contacts end; the tween moves it
  hanging_ = false;
  // The completion handler holds the hero weakly and tests gone(), so a hero removed during the
  // climb gets neither the hanging pose nor the callback.
  std::weak_ptr<Gnome> weak = std::static_pointer_cast<Gnome>(shared_from_this());
  eng::TweenOptions opts = eng::TweenOptions::over(timeMs);
  opts.set(eng::TweenProp::y, targetY);
  opts.onComplete = [weak, callback = std::move(callback)](const eng::DisplayPtr&) {
    auto hero = weak.lock();
    if (!hero || hero->gone()) return;
    hero->hanging_ = true;
    if (callback) callback();
  };
  climbTransition_ = eng::transition().to(shared_from_this(), opts);
  busy_ = true;
  showView(GnomeViewId::Back);
  view(GnomeViewId::Back).set("climb", true);
}

// Unlike climb(), this tweens x as well and leaves hanging_ false at the end, so the back view
// keeps animating after arrival.
void Gnome::climb2(float cx, float cy, double timeMs, std::function<void()> callback) {
  if (gone()) return;
  climbing_ = true;
  body_.setType(eng::BodyType::Static);
  hanging_ = false;
  eng::TweenOptions opts = eng::TweenOptions::over(timeMs);
  opts.set(eng::TweenProp::x, cx).set(eng::TweenProp::y, cy);
  opts.onComplete = [callback = std::move(callback)](const eng::DisplayPtr&) {
    if (callback) callback();
  };
  climbTransition_ = eng::transition().to(shared_from_this(), opts);
  busy_ = true;
  showView(GnomeViewId::Back);
  view(GnomeViewId::Back).set("climb", true);
}

// Cancels the tween before the body turns dynamic, or tween and physics would both move the hero.
// The velocity follows the type change because a static body is not moved by its velocity. A vx of
// 0 keeps the old facing.
void Gnome::endClimb(float vx, float vy) {
  if (gone()) return;
  if (climbTransition_.valid()) {
    eng::transition().cancel(this);
    climbTransition_ = {};
  }
  busy_ = false;
  body_.setType(eng::BodyType::Dynamic);
  climbing_ = false;
  body_.setLinearVelocity(vx, vy);
  hanging_ = false;
  if (vx < 0) view(GnomeViewId::Side).setFacingLeft(true);
  else if (vx > 0) view(GnomeViewId::Side).setFacingLeft(false);
  showView(GnomeViewId::Side);
}

// Holds the pose still, since advanceViews() skips the clock while gripping_ is set. The callback
// is kept for endGrip(); an empty one leaves a callback stored earlier in place.
void Gnome::grip(std::function<void()> callback) {
  if (gone()) return;
  gripping_ = true;
  busy_ = true;
  showView(GnomeViewId::Back);
  if (callback) gripCallback_ = std::move(callback);
}

void Gnome::endGrip() {
  if (gone()) return;
  eng::log("endGrip");
  gripping_ = false;
  busy_ = false;
  showView(GnomeViewId::Side);
  // Moved out and cleared before the call, so a callback that grips again can store a new one
  // without losing it here.
  auto callback = std::move(gripCallback_);
  gripCallback_ = nullptr;
  if (callback) callback();
}

void Gnome::slide(float targetX, float slideSpeed) {
  // Written as a negation so that NaN is refused along with zero and negative speeds, before the
  // division below.
  if (gone() || !(slideSpeed > 0)) return;
  busy_ = true;
  isSliding_ = true;
  setAnimationByName("slip", true);
  std::weak_ptr<Gnome> weak = std::static_pointer_cast<Gnome>(shared_from_this());
  // The speed is in units per second and the tween takes milliseconds: 120 units at 60 per second
  // give 2000 ms.
  eng::TweenOptions opts = eng::TweenOptions::over(std::abs(targetX - x) / slideSpeed * 1000);
  opts.set(eng::TweenProp::x, targetX);
  opts.onComplete = [weak](const eng::DisplayPtr&) {
    if (auto hero = weak.lock()) hero->cancelSlide();
  };
  eng::transition().to(shared_from_this(), opts);
}

// Ends a slide both on arrival and when called early. The direction is cleared here rather than
// through stop(), which would start "stand" on the ground instead of "fall2".
void Gnome::cancelSlide() {
  if (gone()) return;
  busy_ = false;
  direction_ = Direction::None;
  isSliding_ = false;
  setAnimationByName("fall2", false);
  if (NoiseMeter* meter = NoiseMeter::fromShared()) meter->addNoise(kSlideStopNoise);
  eng::transition().cancel(this);
}

// Works as a toggle: with something in hand the call only lets go, and the argument is ignored.
// The object is held weakly, so one that has been destroyed counts as empty hands.
void Gnome::pickUp(const eng::DisplayPtr& object) {
  if (gone()) return;
  if (pickedObject_.lock()) {
    pickedObject_.reset();
    return;
  }
  if (!object) return;
  object->x = x;
  object->rotation = 0;
  pickedObject_ = object;
}

void Gnome::setPosition(float px, float py) {
  if (gone()) return;
  x = px;
  y = py;
}

// Records where the head should look; nothing in the pose follows it yet.
void Gnome::lookAt(float contentX, float contentY) {
  if (gone()) return;
  const eng::Vec2 c = localToContent({0, 0});
  // Screen y grows downward, so the sign is turned to make up positive: a point 10 right and 10
  // above gives atan2(-10, 10) = -45, hence 45. One 10 left and 10 above gives 135, and the old
  // target stays.
  const float angle = -eng::radToDeg(std::atan2(contentY - c.y, contentX - c.x));
  if (angle > 90) return;
  targetHeadAngle_ = angle;
}

}  // namespace tiptoe
