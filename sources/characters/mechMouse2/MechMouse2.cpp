/*
 * Keeps two skeletons in one group and swaps between them by visibility. setAnimation() records
 * which one is current, and update() steps just that one, so the name and the visibility flags
 * must change together. mutate() switches first and then grows the group.
 */
#include "sources/characters/mechMouse2/MechMouse2.h"

#include "anim/Tween.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "sources/characters/Base/SkeletonStep.h"

namespace tiptoe {

std::shared_ptr<MechMouse2> MechMouse2::create(eng::ParentRef parent, float x, float y, float scale) {
  auto& loader = skeltaAnimation();
  auto mouse = std::make_shared<MechMouse2>();
  mouse->name = "mechMouse2";
  mouse->skeletonData.walk = loader.load("Mysz.atlas", "Mysz.json", 0, 15, 1, "Mysz_chodzi", kFolder);
  // Loaded at a quarter size; the growth by four in mutate() brings it to 0.25 * 4 = 1, the load
  // scale of the walking skeleton.
  mouse->skeletonData.mutated = loader.load("Turbomysz.atlas", "Turbomysz.json", 0, 15, 0.25f, "Turbomysz_atak", kFolder);
  mouse->insert(mouse->skeletonData.walk.skeleton->group);
  mouse->insert(mouse->skeletonData.mutated.skeleton->group);
  mouse->skeletonData.mutated.skeleton->group->isVisible = false;
  assemble(mouse, parent.group, x, y, scale);
  mouse->start(scale, y);
  return mouse;
}

void MechMouse2::setAnimation(const std::string& name) {
  const bool walking = name == "walk";
  // Unknown names leave before currentSkeleton or the visibility is touched.
  if (!walking && name != "idle" && name != "atak") return;
  currentSkeleton = walking ? "walk" : "mutated";
  skeletonData.walk.skeleton->group->isVisible = walking;
  skeletonData.mutated.skeleton->group->isVisible = !walking;
  if (name == "idle") skeletonData.mutated.state->setAnimation(0, "Turbomysz_Idle", true);
  if (name == "atak") skeletonData.mutated.state->setAnimation(0, "Turbomysz_atak", true);
}

void MechMouse2::mutate() {
  setAnimation("atak");
  auto grow = eng::TweenOptions::over(kMutateMs, eng::easing::outInBounce, kMutateDelayMs);
  // Both targets multiply the current scales, so a mouse turned to xScale -0.5 grows to -2 and
  // keeps its facing.
  grow.set(eng::TweenProp::xScale, kGrowth * xScale)
      .set(eng::TweenProp::yScale, kGrowth * yScale)
      .set(eng::TweenProp::y, startY() - 15);
  grow.onComplete = [](const eng::DisplayPtr& d) {
    auto m = std::static_pointer_cast<MechMouse2>(d);
    m->call(m->mutatedCallback);
  };
  eng::transition().to(shared_from_this(), grow);
}

// There is no run to wait for, so the callback is called before attack() returns.
void MechMouse2::attack(float) { call(attackCallback); }

void MechMouse2::update(double seconds) {
  SkeltaLoad& current = currentSkeleton == "walk" ? skeletonData.walk : skeletonData.mutated;
  stepSkeleton(*current.skeleton, *current.state, static_cast<float>(seconds));
}

}  // namespace tiptoe
