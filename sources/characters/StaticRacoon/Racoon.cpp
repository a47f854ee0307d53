/*
 * Shows one of two skeletons built together at creation, with animState deciding which one update
 * steps. The public skeleton and state members alias the flat racoon's, so cry and the glow
 * effects act on that one even after happy.
 */
#include "sources/characters/StaticRacoon/Racoon.h"

#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "sources/characters/Base/SkeletonStep.h"
#include "sources/other/SkeletonEffects/Controller.h"

namespace tiptoe {

std::shared_ptr<StaticRacoon> StaticRacoon::create(eng::ParentRef parent, float x, float y, float scale) {
  auto& loader = skeltaAnimation();
  auto racoon = std::make_shared<StaticRacoon>();
  racoon->name = "staticRacoon";
  racoon->skeletonData.sad = loader.load("szop-flat.atlas", "szop-flat.json", 0, 0, scale, "pranie", kFolder);
  // The front skeleton is loaded larger than the flat one: a scale of 0.5 gives 0.6 here.
  racoon->skeletonData.happy =
      loader.load("szop-front-happy.atlas", "szop-front-happy.json", 0, 0, kFrontScale * scale, "happy", kFolder);
  racoon->skeleton = racoon->skeletonData.sad.skeleton;
  racoon->state = racoon->skeletonData.sad.state;
  racoon->insert(racoon->skeletonData.sad.skeleton->group);
  racoon->insert(racoon->skeletonData.happy.skeleton->group);
  SkeletonEffects::implement(*racoon->skeleton);
  return assemble(racoon, parent.group, x, y);
}

// A mix duration of 0 cuts straight to the crying loop instead of blending from the previous
// animation.
void StaticRacoon::cry() { state->setAnimation(0, "sad", true)->mixDuration = 0; }

void StaticRacoon::happy() {
  animState = "happy";
  skeletonData.happy.skeleton->group->isVisible = true;
  skeletonData.sad.skeleton->group->isVisible = false;
}

void StaticRacoon::update(double seconds) {
  SkeltaLoad& current = animState == "happy" ? skeletonData.happy : skeletonData.sad;
  stepSkeleton(*current.skeleton, *current.state, static_cast<float>(seconds));
}

}  // namespace tiptoe
