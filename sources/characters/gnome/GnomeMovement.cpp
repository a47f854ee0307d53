// The hero's frame step and the members that move it: walking, stopping, jumping, dropping
// through a platform, being knocked over and being moved along by a pushed object.
#include <cmath>

#include "anim/Timers.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/scenes/custom_scene.h"

namespace tiptoe {

void Gnome::update(const FrameEvent& frame) {
  if (gone()) return;
  const double delta = frame.delta;
  eng::Vec2 v = body_.linearVelocity();
  if (onGround_ && v.y > kLeaveGroundSpeed) onGround_ = false;  // floorID keeps its value

  // The clamp acts before this frame's impulse, so the speed may overshoot for one frame.
  if (v.x > speed_) {
    v.x = speed_;
    body_.setLinearVelocity(v.x, v.y);
  } else if (v.x < -speed_) {
    v.x = -speed_;
    body_.setLinearVelocity(v.x, v.y);
  }
  drive(v);

  for (auto& view : views_) {
    view->skeleton()->x = x;
    view->skeleton()->y = y + kViewRootOffset;
  }
  if (!jumping_ && onGround_) chooseWalkOrStand();
  advanceViews(delta);

  eng::Group* p = parent();
  if (p && view(GnomeViewId::Side).group()->parent() != p) insertSkeleton();
  placeCarried();
  checkArrival();
  // Pushed along: the body is moved directly; being busy, the hero does not drive and the
  // brake holds its own velocity down.
  if (pushing_) x += static_cast<float>(pushSpeed_ * delta);
}

void Gnome::drive(const eng::Vec2&) {
  const bool drives = !busy_ || automatic_;
  const int sign = direction_ == Direction::Right ? 1 : direction_ == Direction::Left ? -1 : 0;
  body_.setLinearDamping(0);
  if (onGround_) {
    if (drives && sign != 0) body_.applyLinearImpulse(sign * kGroundImpulse, 0);
    else body_.setLinearDamping(kBrakeDamping);
  } else if (drives && sign != 0) {
    body_.applyLinearImpulse(sign * kAirImpulse, 0);  // never braked in the air
  }
}

void Gnome::chooseWalkOrStand() {
  if (direction_ != Direction::None && (animation_ == "stand" || animation_ == "jump1")) {
    setAnimationByName("walk", true);
  } else if (direction_ == Direction::None && (animation_ == "jump1" || animation_ == "walk")) {
    setAnimationByName("stand", true);
  }
}

void Gnome::advanceViews(double delta) {
  GnomeView& shown = view(shown_);
  if (!gripping_ && !hanging_) {
    const float rate = animation_ == "jump1" ? kJumpClockRate : kClockRate;
    shown.advance(static_cast<float>(delta) * rate);
  }
  shown.pose();
}

void Gnome::placeCarried() {
  auto carried = pickedObject_.lock();
  if (!carried || busy_) return;
  carried->x = x + 25 * facing();
  carried->y = y - carried->height() / 4 * carried->xScale;
}

void Gnome::go(Direction d) {
  if (gone() || d == Direction::None) return;
  if (busy_ && !climbing_ && !gripping_) return;
  if (direction_ == d && !climbing_ && !fallen_) return;
  if (fallen_) {
    setAnimationByName("walk", true);
    fallen_ = false;
  }
  face(d);
  if (onGround_ && !jumping_) setAnimationByName("walk", true);
  const float sign = d == Direction::Left ? -1.0f : 1.0f;
  if (climbing_) endClimb(sign * kLeapVx, kLeapVy);
  if (gripping_) endGrip();
  direction_ = d;
}

void Gnome::stop() {
  if (gone() || busy_) return;
  if (onGround_ && !jumping_) setAnimationByName("stand", true);
  direction_ = Direction::None;
}

void Gnome::jump(float takeOffSpeed) {
  if (gone() || climbing_ || busy_) return;
  const eng::Vec2 v = body_.linearVelocity();
  setAnimationByName("jump1", false);
  addAnimationByName(std::abs(v.x) > kStandingJump ? "jump2" : "jump2,5", false, 0);
  jumping_ = true;
  // A plain delay: the take-off happens even while the game is paused, and keeps the
  // horizontal speed of the press.
  std::weak_ptr<Gnome> weak = std::static_pointer_cast<Gnome>(shared_from_this());
  jumpTimer_ = eng::performWithDelay(kTakeOffMs, [weak, vx = v.x, takeOffSpeed](eng::TimerEvent&) {
    auto hero = weak.lock();
    if (!hero || hero->gone()) return;
    hero->onGround_ = false;
    hero->floorID_ = -1;
    hero->body_.setLinearDamping(0);
    hero->body_.setLinearVelocity(vx, -takeOffSpeed);
    hero->jumping_ = false;
    hero->jumpTimer_ = {};
  });
}

void Gnome::fallDownPlatform() {
  if (gone()) return;
  eng::Vec2 v = body_.linearVelocity();
  // Moving up by a hair, the hero fails the landing test of the platform it stood on. Gravity
  // would bring it back onto that platform's top in the next step, so the platform is passed
  // until the hero is clear of it.
  if (v.y == 0) v.y = -1;
  dropThroughID_ = floorID_;
  onGround_ = false;
  floorID_ = -1;
  body_.setLinearDamping(0);
  body_.setLinearVelocity(v.x, v.y);
}

void Gnome::fallDown() {
  if (gone()) return;
  onGround_ = false;
  fallen_ = true;
  setAnimationByName("fall", false);
  showView(GnomeViewId::Side);
}

void Gnome::push(Direction d, float factor, bool keepAnimation) {
  if (gone()) return;
  if (!keepAnimation) setAnimationByName("push", true);
  busy_ = true;
  pushing_ = true;
  if (d == Direction::Left) {
    face(Direction::Left);
    pushSpeed_ = -kPushRate * factor;
  } else if (d == Direction::Right) {
    face(Direction::Right);
    pushSpeed_ = kPushRate * factor;
  }
}

void Gnome::cancelPush() {
  if (gone()) return;
  busy_ = false;
  pushing_ = false;
  if (!automatic_) stop();
}

}  // namespace tiptoe
