/*
 * Flies the parrot towards a stored target and flaps its wings, both from update. goTo, getOut and
 * getIn only set the facing and the target, through aim; the movement itself happens on the
 * following updates.
 */
#include "sources/characters/Parrot/Class.h"

#include <cmath>

#include "core/Engine.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"

namespace tiptoe {

std::shared_ptr<Parrot> Parrot::create(const eng::GroupPtr& parent, float x, float y, float scale) {
  std::shared_ptr<Parrot> parrot(new Parrot());
  parrot->name = "parrot";
  parrot->skeletonData_ =
      skeltaAnimation().load(kAtlas, kSkeleton, kSkeletonX, kSkeletonY, scale, kAnimation, kFolder);
  parrot->insert(parrot->skeletonData_.skeleton->group);
  parrot->implement(parrot);
  // Inserted before it is placed: its place is in the parent's coordinates.
  if (parent) parent->insert(parrot);
  parrot->x = x;
  parrot->y = y;
  return parrot;
}

void Parrot::aim(float tx, float ty) {
  // Straight above or below counts as to the left.
  xScale = x < tx ? 1.0f : -1.0f;
  targetX_ = tx;
  targetY_ = ty;
}

void Parrot::goTo(float tx, float ty) {
  // Keeps the target given to getOut from being overwritten by a scene that goes on calling goTo
  // every frame.
  if (out_) return;
  aim(tx, ty);
}

void Parrot::getOut(float tx, float ty) {
  out_ = true;
  aim(tx, ty);
}

void Parrot::getIn(float tx, float ty) {
  out_ = false;
  aim(tx, ty);
}

void Parrot::stepWings(double seconds) {
  animationTime_ += seconds;
  // Frame times add up until they pass the step: two frames of 0.02 s give one wing step of 0.04
  // s.
  if (animationTime_ <= kAnimationStep) return;
  const float top = eng::display().screenOriginY;
  const eng::Vec2 at = localToContent({0, 0});
  if (at.y > top - kHiddenAbove) {
    auto& skeleton = *skeletonData_.skeleton;
    skeletonData_.state->apply(skeleton);
    skeleton.updateWorldTransform();
    skeletonData_.state->update(static_cast<float>(animationTime_));
  }
  animationTime_ = 0;
}

void Parrot::update(double seconds) {
  if (removed()) return;
  stepWings(seconds);
  // Until a first target is set the parrot stays where it was placed, flapping.
  if (!targetX_ || !targetY_) return;
  float vx = *targetX_ - x, vy = *targetY_ - y;
  const float length = std::hypot(vx, vy);
  // A target 300 across and 400 down is 500 away, so the factor 0.2 gives a velocity of 60 and 80,
  // which is 100 in all. At 30 units away nothing is scaled and the speed is 30.
  if (length > kMaxSpeed) {
    vx *= kMaxSpeed / length;
    vy *= kMaxSpeed / length;
  }
  x += vx * static_cast<float>(seconds);
  y += vy * static_cast<float>(seconds);
}

}  // namespace tiptoe
