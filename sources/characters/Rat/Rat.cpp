/*
 * Runs a companion on one skeleton whose looping or single animation follows the movement state.
 * The shared movement step calls updatePictures, which chooses by direction on the ground and
 * leaves the jump picture alone in the air.
 */
#include "sources/characters/Rat/Rat.h"

#include "render/Factories.h"
#include "sources/characters/Base/SkeletonPose.h"
#include "sources/scenes/custom_scene.h"

namespace tiptoe {

std::shared_ptr<Rat> Rat::create(bool automaticUpdate, float sizeFactor) {
  std::shared_ptr<Rat> rat(new Rat());
  eng::stage().adopt(rat);
  rat->build(automaticUpdate, sizeFactor);
  return rat;
}

void Rat::build(bool automaticUpdate, float f) {
  name = "rat";
  pictures_ = eng::newGroup(this);
  pictures_->xScale = pictures_->yScale = kPictureScale * f;
  idle_ = skeltaAnimation().load("skeleton.atlas", "skeleton.json", 0, 70, 2, "Rat_idle", kFolder);
  pictures_->insert(idle_.skeleton->group);
  makeBody(kWidth / 2, kHeight / 2);
  setFootOffset(0);
  // The body has the same size, and so the same mass, for any f; at f = 2 the impulse is 2 and the
  // top speed 160.
  setImpulse(kImpulse * f * f);
  attach(automaticUpdate ? Updating::Auto : Updating::ByScene);
  setSpeed(kSpeed * f);
  setObjectName("rat");
  setAnimation("idle");
  idle_.state->update(0.001f);
  poseSkeleton(idle_);
}

void Rat::setAnimation(const std::string& picture) {
  if (picture == animationState_) return;
  animationState_ = picture;
  if (picture == "jump") {
    idle_.state->setAnimation(0, "Rat_run", false);
    animationSpeed_ = 1;
  } else if (picture == "idle") {
    idle_.state->setAnimation(0, "Rat_idle", true);
    animationSpeed_ = 1;
  } else if (picture == "walk") {
    idle_.state->setAnimation(0, "Rat_walk", true);
    animationSpeed_ = 3;
  }
}

void Rat::jump() {
  // jumpAt refuses silently, so the same test is needed here or a refused jump would still change
  // the picture.
  if (gone() || busy()) return;
  jumpAt(kJump);
  setAnimation("jump");
}

void Rat::updatePictures(const FrameEvent& frame) {
  if (onGround()) setAnimation(direction() == Direction::None ? "idle" : "walk");
  poseSkeleton(idle_);
  // While walking, a frame of 0.02 s advances the animation by 0.06 s.
  idle_.state->update(static_cast<float>(frame.delta) * animationSpeed_);
}

}  // namespace tiptoe
