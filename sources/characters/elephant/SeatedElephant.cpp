/*
 * Shows one of two skeletons in a shared group with a chair image. setState changes visibility,
 * the group pointers and state_ together, and update steps only the skeleton that state_ selects.
 * getDown reaches the ground state when its animation completes, while fallDown keeps the state
 * and turns the whole group.
 */
#include "sources/characters/elephant/SeatedElephant.h"

#include "anim/Easing.h"
#include "anim/Tween.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"

namespace tiptoe {
namespace {

// Applies before it advances, so a call shows the time reached by the call before.
void poseAndAdvance(SkeltaLoad& s, float seconds) {
  s.state->apply(*s.skeleton);
  s.skeleton->updateWorldTransform();
  s.state->update(seconds);
}

}  // namespace

std::shared_ptr<SeatedElephant> SeatedElephant::create(eng::ParentRef parent, float x, float y, float scale) {
  auto e = std::make_shared<SeatedElephant>();
  e->name = "seatedElephant";
  e->seated = skeltaAnimation().load("slon-krzeslo.atlas", "slon-krzeslo.json", 50, 130, 1, "micefobia", kFolder);
  e->ground = skeltaAnimation().load("slon-bokiem.atlas", "slon-bokiem.json", -500, 30, 1, "happy", kFolder);
  for (SkeltaLoad* s : {&e->seated, &e->ground}) {
    // A 1 ms step gives both skeletons a pose before the first frame, also the one that stays
    // hidden.
    poseAndAdvance(*s, 0.001f);
    e->insert(s->skeleton->group);
  }
  e->implement(e);
  e->init();
  e->setState(kSeated);
  e->x = x;
  e->y = y;
  if (parent.group) parent.group->insert(e);
  e->xScale = e->yScale = scale;
  return e;
}

void SeatedElephant::init() {
  chair = eng::newImage(this, kChair);
  chair->anchorX = 0.425f;
  chair->anchorY = 0.6f;
  chair->toBack();
}

void SeatedElephant::setState(const std::string& name) {
  SkeltaLoad& shown = skeletonOf(name);
  SkeltaLoad& hidden = skeletonOf(name == kGround ? kSeated : kGround);
  eng::GroupPtr next = shown.skeleton->group;
  // The ground group is placed relative to the seated one, and only on a real change: from (0, 0)
  // it goes to (-550, -100). Setting the ground state again finds group == next and does not shift
  // it.
  if (name == kGround && group && group != next) {
    next->x = group->x + kGroundDx;
    next->y = group->y + kGroundDy;
  }
  shown.skeleton->group->isVisible = true;
  hidden.skeleton->group->isVisible = false;
  next->toFront();
  group = skeletonGroup = next;
  state_ = name == kGround ? kGround : kSeated;
}

void SeatedElephant::getDown() {
  auto entry = skeletonOf(state_).state->setAnimation(0, kClimbDown, false);
  std::weak_ptr<SeatedElephant> weak = std::static_pointer_cast<SeatedElephant>(shared_from_this());
  entry->onComplete = [weak](eng::TrackEntry&) {
    if (auto self = weak.lock(); self && !self->removed() && self->state_ != kGround) self->setState(kGround);
  };
}

void SeatedElephant::fallDown() {
  // update returns early until a resume, so the pose holds while the tween turns the group, chair
  // included.
  pause();
  eng::TweenOptions tip = eng::TweenOptions::over(kTipMs, eng::easing::inQuad);
  tip.set(eng::TweenProp::rotation, kTipTo);
  std::weak_ptr<SeatedElephant> weak = std::static_pointer_cast<SeatedElephant>(shared_from_this());
  tip.onComplete = [weak](const eng::DisplayPtr&) {
    if (auto self = weak.lock(); self && !self->removed() && self->fallDownCallback) self->fallDownCallback();
  };
  eng::transition().to(shared_from_this(), tip);
}

void SeatedElephant::update(double seconds) {
  if (paused()) return;
  poseAndAdvance(skeletonOf(state_), static_cast<float>(seconds));
}

}  // namespace tiptoe
