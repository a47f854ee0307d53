#include "sources/characters/Scarecrow/Scarecrow.h"

#include "sources/base/SkeltaAnimation.h"
#include "sources/characters/Base/SkeletonStep.h"

namespace tiptoe {

std::shared_ptr<Scarecrow> Scarecrow::create(eng::ParentRef parent, float x, float y, float scale) {
  SkeltaLoad load = skeltaAnimation().load(kAtlas, kSkeleton, 0, 0, scale, "idle", kFolder);
  auto scarecrow = std::make_shared<Scarecrow>();
  scarecrow->name = "scarecrow";
  scarecrow->skeleton = load.skeleton;
  scarecrow->state = load.state;
  scarecrow->insert(load.skeleton->group);
  if (eng::Slot* slot = load.skeleton->findSlot(kGlasses)) slot->color.a = 0;
  scarecrow->glasses_ = load.skeleton->findBone(kGlasses);
  return assemble(scarecrow, parent.group, x, y);
}

void Scarecrow::update(double seconds) {
  // Bone world values are already in the group's space, y down, with the skeleton's own place
  // and flip; the worn object sits a little above the glasses' joint, turned with them.
  if (stickedItem && glasses_) {
    stickedItem->x = glasses_->worldX;
    stickedItem->y = glasses_->worldY - kLift;
    stickedItem->rotation = glasses_->worldRotation();
  }
  stepSkeleton(*skeleton, *state, static_cast<float>(seconds));
}

}  // namespace tiptoe
