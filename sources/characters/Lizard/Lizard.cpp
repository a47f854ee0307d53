/*
 * Builds the lizard from two skeletons in one scaled group and shows one at a time. setAnimation
 * picks the visible skeleton and records its name, and updatePictures then poses and advances just
 * that one, leaving the hidden one where it stopped. The picture follows ground contact and
 * direction, except that jump sets its own.
 */
#include "sources/characters/Lizard/Lizard.h"

#include "render/Factories.h"
#include "render/Textures.h"
#include "sources/characters/Base/SkeletonPose.h"
#include "sources/scenes/custom_scene.h"

namespace tiptoe {

namespace {

// Each skeleton's atlas pages are drawn from one picture, loaded once for the whole run.
TextureOverride page(const std::string& path) {
  TextureOverride o;
  o.texture = eng::textures().load(path);
  return o;
}

}  // namespace

std::shared_ptr<Lizard> Lizard::create() {
  std::shared_ptr<Lizard> lizard(new Lizard());
  eng::stage().adopt(lizard);
  lizard->build();
  return lizard;
}

void Lizard::build() {
  name = "lizard";
  pictures_ = eng::newGroup(this);
  pictures_->xScale = pictures_->yScale = kPictureScale;
  auto& loader = skeltaAnimation();
  walk_ = loader.load("gecko-side.atlas", "gecko-side.json", 0, -20, 1, "walk-side", kWalkFolder,
                      page(std::string(kWalkFolder) + "gecko-side.png"));
  // The idle is loaded at 2.7 inside a group scaled by 0.07, about 0.19 overall, against 0.07 for
  // the walk.
  idle_ = loader.load("mysz2_M.atlas", "mysz2_M.json", 0, 20, 2.7f, "Jaszczurka_Idle", kIdleFolder,
                      page(std::string(kIdleFolder) + "mysz2_M.png"));
  pictures_->insert(walk_.skeleton->group);
  pictures_->insert(idle_.skeleton->group);  // drawn above the walk
  makeBody(kWidth / 2, kHeight / 2, 0, -kHeight / 2);
  setFootOffset(0);
  setImpulse(kImpulse);
  attach();
  setSpeed(kSpeed);
  setObjectName("lizard");
  setAnimation("idle");
  // Poses the idle once now, so that the lizard has a proper pose before its first updatePictures.
  idle_.state->update(0.001f);
  poseSkeleton(idle_);
}

void Lizard::setAnimation(const std::string& picture) {
  // updatePictures asks for a picture on every frame on the ground; without this return the idle,
  // which plays once, would restart each time and never get past its beginning.
  if (picture == animationState_) return;
  animationState_ = picture;
  if (picture == "jump" || picture == "idle") {
    activeSkeleton_ = "idle";
    idle_.state->setAnimation(0, picture == "jump" ? "Jaszczurka_Jump" : "Jaszczurka_Idle", false);
    walk_.skeleton->group->isVisible = false;
    idle_.skeleton->group->isVisible = true;
  } else if (picture == "walk") {
    activeSkeleton_ = "walk";  // its looping walk carries on from where it stopped
    walk_.skeleton->group->isVisible = true;
    idle_.skeleton->group->isVisible = false;
  }
}

void Lizard::jump() {
  if (gone() || busy()) return;
  jumpAt(kJump);
  setAnimation("jump");
}

void Lizard::updatePictures(const FrameEvent& frame) {
  // In the air the last picture stays: a jump is shown until the ground is reached, and a lizard
  // that walks off an edge keeps its walk.
  if (onGround()) setAnimation(direction() == Direction::None ? "idle" : "walk");
  const SkeltaLoad& skeleton = active();
  poseSkeleton(skeleton);
  skeleton.state->update(static_cast<float>(frame.delta));
}

}  // namespace tiptoe
