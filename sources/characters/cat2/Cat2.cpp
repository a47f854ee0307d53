/*
 * Extends Cat with a second skeleton by overriding setAnimation and advanceAnimation, which both
 * choose by animationState. Frame timing, walking and arrival stay in Cat: sneakTo uses the same
 * walkTo as goTo, and on arrival the base class asks for "idle", which brings the first skeleton
 * back.
 */
#include "sources/characters/cat2/Cat2.h"

#include <sstream>

#include "core/Log.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "sources/base/SkeltaAnimation.h"
#include "sources/other/SkeletonEffects/Controller.h"

namespace tiptoe {

std::shared_ptr<Cat2> Cat2::create(eng::ParentRef parent, float x, float y, float scale) {
  eng::log("catCreate");
  const auto& folder = catFiles().folder;
  auto& loader = skeltaAnimation();
  SkeltaLoad idle = loader.load(kAtlas, kSkeleton, -31, 0, scale, "idle", folder);
  SkeltaLoad attack = loader.load(kAttackAtlas, kAttackSkeleton, 5, 10, 0.8f * scale, kSneak, folder);
  auto cat = std::make_shared<Cat2>();
  cat->name = "cat";
  cat->skeleton = idle.skeleton;
  cat->state = idle.state;
  cat->attackSkeleton = attack.skeleton;
  cat->attackState = attack.state;
  cat->insert(idle.skeleton->group);
  cat->insert(attack.skeleton->group);
  attack.skeleton->group->isVisible = false;
  // Both are posed once, so either shows a proper pose when it first appears.
  step(*idle.skeleton, *idle.state, kStep);
  step(*attack.skeleton, *attack.state, kStep);
  SkeletonEffects::implement(*cat->skeleton);
  cat->x = x;
  cat->y = y;
  if (parent.group) parent.group->insert(cat);
  cat->listen();
  return cat;
}

void Cat2::setAnimation(const std::string& name) {
  // Without this early return, asking again for a looping animation would restart it from its
  // beginning. It also means a second "jump" plays only after another animation has been set.
  if (name == animationState) return;
  // Must be stored before attacking() is called, since that reads it to decide which group shows.
  animationState = name;
  bool attack = attacking();
  skeleton->group->isVisible = !attack;
  attackSkeleton->group->isVisible = attack;
  if (name == "jump") {
    // The mix duration set on the returned entry blends the pounce in from what the attack
    // skeleton played before.
    attackState->setAnimation(0, kPounce, false)->mixDuration = kPounceMix;
  } else if (name == "sneak") {
    attackState->setAnimation(0, kSneak, true);
  } else {
    state->setAnimation(0, name, true);
  }
}

void Cat2::sneakTo(float to, std::function<void()> callback) {
  std::ostringstream line;
  line << "cat:sneakY x = " << to;
  eng::log(line.str());
  setAnimation("sneak");
  walkTo(to, kSneakSpeed, std::move(callback));
}

void Cat2::advanceAnimation(float dt) {
  // The hidden skeleton is not stepped, so its animation time stands still until it shows again.
  if (attacking()) step(*attackSkeleton, *attackState, dt);
  else step(*skeleton, *state, dt);
}

}  // namespace tiptoe
