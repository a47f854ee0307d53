/*
 * Assembles a glowing skeleton figure and leaves its stepping and listeners to the SteppedFigure
 * base, which reaches the skeleton through current(). fly() just replaces the looping animation.
 */
#include "sources/characters/woodpeker/Woodpecker.h"

#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"
#include "sources/other/SkeletonEffects/Controller.h"

namespace tiptoe {

std::shared_ptr<Woodpecker> Woodpecker::create(float x, float y, float scale) {
  // The constructor is private, so std::make_shared can't be used here.
  auto bird = std::shared_ptr<Woodpecker>(new Woodpecker());
  bird->name = "woodpecker";
  bird->skeleton = skeltaAnimation().load(kAtlas, kSkeleton, 0, 0, scale, kTyping, kFolder);
  bird->sgroup = bird->skeleton.skeleton->group;
  bird->glow = SkeletonEffects::implement(*bird->skeleton.skeleton);
  bird->insert(bird->sgroup);
  bird->listen(bird, true);
  bird->x = x;
  bird->y = y;
  return bird;
}

void Woodpecker::fly() { skeleton.state->setAnimation(0, kFly, true); }

}  // namespace tiptoe
