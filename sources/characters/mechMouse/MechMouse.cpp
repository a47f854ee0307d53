/*
 * Builds a mouse from a single picture and supplies the growth and the run that its base class
 * leaves to it. Both work through tweens on the mouse and report their end through the base's
 * callbacks, which lets a caller chain an attack after the mutation.
 */
#include "sources/characters/mechMouse/MechMouse.h"

#include <cmath>

#include "anim/Tween.h"

namespace tiptoe {

std::shared_ptr<MechMouse> MechMouse::create(eng::ParentRef parent, float x, float y, float scale, bool newLook) {
  auto mouse = std::make_shared<MechMouse>();
  mouse->name = "mechMouse";
  mouse->picture = eng::newImage(mouse.get(), newLook ? kNewPicture : kPicture);
  assemble(mouse, parent.group, x, y, scale);
  mouse->start(scale, y);
  return mouse;
}

void MechMouse::mutate() {
  auto grow = eng::TweenOptions::over(kMutateMs, eng::easing::outInBounce, kMutateDelayMs);
  // The current xScale keeps its sign, so the mouse grows facing the way it stood: with base scale
  // 0.5 and xScale -0.5 the targets are -0.85 and 0.85.
  grow.set(eng::TweenProp::xScale, kGrowth * xScale)
      .set(eng::TweenProp::yScale, kGrowth * baseScale())
      .set(eng::TweenProp::y, startY() - 15);
  grow.onComplete = [](const eng::DisplayPtr& d) {
    auto m = std::static_pointer_cast<MechMouse>(d);
    m->call(m->mutatedCallback);
  };
  eng::transition().to(shared_from_this(), grow);
  auto redden = eng::TweenOptions::over(kMutateMs, eng::easing::outInBounce, kMutateDelayMs);
  redden.set(eng::TweenProp::fillG, kRed).set(eng::TweenProp::fillB, kRed);
  redden.owner = shared_from_this();
  eng::transition().to(picture, redden);
}

void MechMouse::attack(float targetX) {
  float to = targetX;
  if (targetX < x) {
    xScale = -kGrowth * baseScale();
    to = targetX + kAttackStop;
  } else {
    xScale = kGrowth * baseScale();
  }
  // Duration follows distance: from x 300 to a target at 100 the mouse stops at 150, so it takes
  // 150 times kMsPerUnit.
  auto run = eng::TweenOptions::over(std::abs(to - x) * kMsPerUnit, eng::easing::inOutQuad);
  run.set(eng::TweenProp::x, to);
  run.onComplete = [](const eng::DisplayPtr& d) {
    auto m = std::static_pointer_cast<MechMouse>(d);
    m->call(m->attackCallback);
  };
  eng::transition().to(shared_from_this(), run);
}

}  // namespace tiptoe
