/*
 * Moves a donkey by tweening its whole display object while its skeleton plays on its own frame
 * step. create stores the starting point, and the two leaps and free compute their targets from
 * it; only the drop after the left leap is measured from the current height. The callbacks are
 * read when a tween ends, so they can still be set after a jump has started.
 */
#include "sources/characters/donkey/Donkey.h"

#include "anim/Easing.h"
#include "anim/Tween.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"
#include "sources/other/SkeletonEffects/Controller.h"
#include "sources/other/interactive_item.h"

namespace tiptoe {

std::shared_ptr<Donkey> Donkey::create(eng::ParentRef parent, float x, float y, float scale) {
  auto d = std::shared_ptr<Donkey>(new Donkey());
  d->name = "donkey";
  d->skeleton = skeltaAnimation().load(kAtlas, kSkeleton, kOffsetX, kOffsetY, 1, kRun, kFolder);
  d->skeletonAvatar = SkeletonEffects::implement(*d->skeleton.skeleton);
  d->insert(d->skeleton.skeleton->group);
  d->setRigAlpha(0);
  d->x0_ = x;
  d->y0_ = y;
  d->listen(d, true);
  return assemble(d, parent.group, x, y, scale);
}

// Slots that the skeleton does not have are passed over.
void Donkey::setRigAlpha(float a) {
  for (const char* name : kRigSlots)
    if (eng::Slot* s = skeleton.skeleton->findSlot(name)) s->color.a = a;
}

void Donkey::activate() { setRigAlpha(1); }

void Donkey::init(CustomScene& scene) {
  actionType = ActionType::USE;
  if (auto item = offer(scene, kRadius, kItemX, kItemY)) item->skeletonAvatar = skeletonAvatar;
}

bool Donkey::use(const std::string&, const std::shared_ptr<Character>&) { return false; }

void Donkey::enterFrame(double nowMs) {
  const double elapsed = lastEvent ? (nowMs - *lastEvent) / 1000.0 : 0;
  // The time is stored while paused too, so the first step after a resume covers one frame and not
  // the whole pause. With no earlier frame the elapsed time is 0.
  lastEvent = nowMs;
  skeleton.state->apply(*skeleton.skeleton);
  skeleton.skeleton->updateWorldTransform();
  if (!paused) skeleton.state->update(static_cast<float>(elapsed));
}

void Donkey::jumpLeft() {
  skeleton.state->setAnimation(0, kStopBack, false);
  std::weak_ptr<Donkey> weak = std::static_pointer_cast<Donkey>(shared_from_this());
  eng::TweenOptions leap = eng::TweenOptions::over(kLeapBackMs, eng::easing::inCubic);
  leap.set(eng::TweenProp::x, x0_ + kLeapBackX).set(eng::TweenProp::y, y0_ + kLeapBackY);
  leap.onComplete = [weak](const eng::DisplayPtr&) {
    auto self = weak.lock();
    if (!self || self->removed()) return;
    if (self->wallCrashCallBack) self->wallCrashCallBack();
    // The crash callback may have removed the donkey, so this is checked again before a new tween
    // starts on it.
    if (self->removed()) return;
    eng::TweenOptions drop = eng::TweenOptions::over(kDropMs, eng::easing::inCubic);
    // Falls from where it is now: made at y 300, the leap ends at 220 and the drop at 320, unless
    // the callback moved it.
    drop.set(eng::TweenProp::y, self->y + kDrop);
    drop.onComplete = [weak](const eng::DisplayPtr&) {
      if (auto me = weak.lock(); me && !me->removed() && me->jumpLeftCallBack) me->jumpLeftCallBack();
    };
    eng::transition().to(self, drop);
  };
  eng::transition().to(shared_from_this(), leap);
}

void Donkey::jumpRight() {
  skeleton.state->setAnimation(0, kStopFront, false);
  std::weak_ptr<Donkey> weak = std::static_pointer_cast<Donkey>(shared_from_this());
  eng::TweenOptions leap = eng::TweenOptions::over(kLeapFrontMs, eng::easing::inCubic);
  leap.set(eng::TweenProp::x, x0_ + kLeapFrontX);
  leap.onComplete = [weak](const eng::DisplayPtr&) {
    if (auto self = weak.lock(); self && !self->removed() && self->jumpRightCallBack) self->jumpRightCallBack();
  };
  eng::transition().to(shared_from_this(), leap);
}

void Donkey::free() {
  eng::TweenOptions away = eng::TweenOptions::over(kFreeMs);
  away.set(eng::TweenProp::x, x0_ + kFreeX).set(eng::TweenProp::y, y0_ + kFreeY);
  eng::transition().to(shared_from_this(), away);
}

}  // namespace tiptoe
