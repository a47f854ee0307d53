/*
 * Pairs an invisible post that carries a physics sensor with a skeleton drawn beside it. create()
 * builds both, and update() copies the post's position to the skeleton's group, moves that group
 * under the post's parent and steps the animation.
 */
#include "sources/characters/yellow_bird/YellowBird.h"

#include "physics/Physics.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"

namespace tiptoe {

std::shared_ptr<YellowBird> YellowBird::create() {
  SkeltaLoad load = skeltaAnimation().load(kAtlas, kSkeleton, kGroupX, kGroupY, kScale, kAnimation, kFolder);
  load.skeleton->setFlipX(!load.skeleton->flipX());
  auto bird = eng::make<YellowBird>(nullptr, kWidth, kHeight);
  bird->name = "bird";
  // Hides the post alone: the skeleton's group isn't its child, so it doesn't inherit this alpha.
  bird->alpha = 0;
  bird->skeleton = std::move(load);
  bird->body = eng::physics().addBody(
      *bird, eng::BodyType::Static,
      {eng::FixtureDef::objectBox().withDensity(1).withFriction(0).withBounce(0).withFilter(kCategory, kMask).sensor()});
  bird->body.setSensor(true);
  bird->body.setFixedRotation(true);
  // The skeleton's group lives beside the post: it goes with the post.
  std::weak_ptr<eng::Group> group = bird->skeleton.skeleton->group;
  bird->addFinalizeListener([group](eng::DisplayObject&) {
    // The group may have been removed already, so it is checked first.
    if (auto g = group.lock(); g && !g->removed()) g->removeSelf();
  });
  return bird;
}

void YellowBird::update(double seconds) {
  if (removed()) return;
  auto& s = *skeleton.skeleton;
  s.group->x = x + kSkeletonDx;
  s.group->y = y + kSkeletonDy;
  skeleton.state->apply(s);
  s.updateWorldTransform();
  // Follows the post whenever it gets a new parent; a post without one leaves the group where it
  // is.
  if (parent() && s.group->parent() != parent()) parent()->insert(s.group);
  skeleton.state->update(static_cast<float>(seconds));
}

}  // namespace tiptoe
