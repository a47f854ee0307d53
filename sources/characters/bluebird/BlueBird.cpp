/*
 * Pairs a static sensor body with one skeleton, whose group update places, poses and advances. The
 * group becomes a sibling of the bird in the bird's parent, so the body can stay at alpha 0 while
 * the figure is drawn.
 */
#include "sources/characters/bluebird/BlueBird.h"

#include "physics/Physics.h"
#include "skeletal/AnimationState.h"
#include "skeletal/SkeletonObject.h"
#include "skeletal/Skeleton.h"

namespace tiptoe {

std::shared_ptr<BlueBird> BlueBird::create(float scale, bool moveDisabled, const Files& files) {
  // The skeleton first: a bird whose files fail leaves no body behind.
  SkeltaLoad load = skeltaAnimation().load(files.atlas, files.skeleton, 0, 45, scale, files.animation, files.folder);
  auto bird = eng::make<BlueBird>(nullptr, kWidth, kHeight);
  bird->alpha = 0;
  bird->moveDisabled = moveDisabled;
  bird->load_ = std::move(load);
  bird->body_ = eng::physics().addBody(
      *bird, eng::BodyType::Static,
      {eng::FixtureDef::objectBox().withDensity(1).withFriction(0).withBounce(0).withFilter(kCategory, kMask).sensor()});
  bird->body_.setSensor(true);
  bird->body_.setFixedRotation(true);
  return bird;
}

eng::DisplayPtr BlueBird::skeletonGroup() const {
  return load_.skeleton ? eng::DisplayPtr(load_.skeleton->group) : nullptr;
}

void BlueBird::update(double seconds) {
  auto& skeleton = load_.skeleton;
  if (!skeleton || !load_.state) return;
  auto& group = *skeleton->group;
  if (moveDisabled) {
    // The group itself is pinned here, so a position set on it from outside lasts only until the
    // next update.
    group.x = kFixedX;
    group.y = kFixedY;
  } else {
    group.x = x + kSkeletonDx;
    group.y = y + kSkeletonDy;
    group.rotation = rotation;
  }
  // World transforms are computed from the pose that apply writes, so they come second. The time
  // added at the end shows at the next update.
  load_.state->apply(*skeleton);
  skeleton->updateWorldTransform();
  if (parent() && group.parent() != parent()) parent()->insert(skeleton->group);
  if (animate) load_.state->update(static_cast<float>(seconds));
}

}  // namespace tiptoe
