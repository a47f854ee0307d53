#include "sources/characters/Elephant/Elephant.h"

#include "sources/characters/Base/SkeletonPose.h"

namespace tiptoe {

std::shared_ptr<Elephant> Elephant::create(const eng::GroupPtr& parent, float x, float y, float scale) {
  std::shared_ptr<Elephant> elephant(new Elephant());
  if (parent) parent->insert(elephant);
  else eng::stage().adopt(elephant);
  elephant->name = "elephant";
  // View: the skeleton inside the group.
  elephant->view_ = skeltaAnimation().load("slon-bokiem.atlas", "slon-bokiem.json", -115, 50, scale, "happy", kFolder);
  elephant->insert(elephant->view_.skeleton->group);
  // Controller: the body (sizes times the group's scale, which is 1), then the behaviour.
  elephant->makeBody(kWidth * 0.5f * elephant->xScale, kHeight * 0.5f * elephant->xScale);
  elephant->setFootOffset(kFeet);
  elephant->implementAnimal(false);
  elephant->x = x;
  elephant->y = y;
  elephant->setSpeed(kSpeed);
  elephant->setImpulse(kImpulse);
  elephant->setObjectName("elephant");
  return elephant;
}

void Elephant::updatePictures(const FrameEvent& frame) {
  poseSkeleton(view_);
  view_.state->update(static_cast<float>(frame.delta));
}

}  // namespace tiptoe
