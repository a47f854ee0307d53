/*
 * The wobble is three rotation tweens queued at once, each delayed by the length of those before
 * it.
 */
#include "sources/effects/twist/Twist.h"

#include "anim/Easing.h"
#include "anim/Tween.h"

namespace tiptoe {

void Twist::performOn(const eng::DisplayPtr& object) {
  if (!object) return;
  auto& tweens = eng::transition();
  tweens.to(object, eng::TweenOptions::over(kOutMs, eng::easing::inOutQuad).set(eng::TweenProp::rotation, kAngle));
  // This one runs from 100 to 300 ms, and the last from 300 to 400, so no two of them turn the
  // object together.
  tweens.to(object, eng::TweenOptions::over(kOverMs, eng::easing::inOutQuad, kOutMs).set(eng::TweenProp::rotation, -kAngle));
  tweens.to(object, eng::TweenOptions::over(kBackMs, eng::easing::inOutQuad, kOutMs + kOverMs)
                        .set(eng::TweenProp::rotation, 0));
}

}  // namespace tiptoe
