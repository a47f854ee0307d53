/*
 * Drives a companion with two skeletons: the shared movement step pushes the body, then calls
 * updatePictures, which picks a picture from ground contact and direction, redraws it at a limited
 * rate and checks an automatic walk for arrival. setAnimation records the picture and chooses the
 * visible skeleton. While isHolding_ is set, the frame step leaves the holding pose alone; go
 * clears it.
 */
#include "sources/characters/Racoon/Racoon.h"

#include "render/Factories.h"
#include "sources/characters/Base/SkeletonPose.h"
#include "sources/scenes/custom_scene.h"

namespace tiptoe {

std::shared_ptr<Racoon> Racoon::create(bool automaticUpdate) {
  // Building is separate from construction because attach calls shared_from_this, which needs an
  // owning shared_ptr to exist already.
  std::shared_ptr<Racoon> racoon(new Racoon());
  eng::stage().adopt(racoon);
  racoon->build(automaticUpdate);
  return racoon;
}

void Racoon::build(bool automaticUpdate) {
  name = "racoon";
  pictures_ = eng::newGroup(this);
  pictures_->xScale = pictures_->yScale = kPictureScale;
  auto& loader = skeltaAnimation();
  profil_ = loader.load("szop-profil.atlas", "szop-profil.json", 0, 140, 1, "walk-out1", kFolder);
  szop_ = loader.load("Szop.atlas", "Szop.json", 0, 140, 0.7f, "Szop_przytrzymuje_przyssawke", kFolder);
  for (SkeltaLoad* s : {&profil_, &szop_}) {
    s->state->update(0.0001f);
    pictures_->insert(s->skeleton->group);  // "profil" below "szop"
  }
  szop_.skeleton->group->isVisible = false;
  makeBody(kWidth / 2, kHeight / 2);
  setFootOffset(0);
  setImpulse(kImpulse);
  attach(automaticUpdate ? Updating::Auto : Updating::ByScene);
  setSpeed(kSpeed);
  setObjectName("racoon");
  setAnimation("idle");
  poseSkeleton(profil_);
}

void Racoon::setAnimation(const std::string& picture) {
  // updatePictures asks for a picture on grounded frames, so this return keeps a running loop from
  // starting over.
  if (picture == animationState_) return;
  if (picture != "hold") isHolding_ = false;
  animationState_ = picture;
  if (picture == "hold") {
    activeSkeleton_ = "szop";
    szop_.skeleton->group->isVisible = true;
    profil_.skeleton->group->isVisible = false;
  } else if (picture == "idle" || picture == "walk") {
    activeSkeleton_ = "profil";
    profil_.state->setAnimation(0, picture == "idle" ? "idle" : "walk-out1", true);
    profil_.skeleton->group->isVisible = true;
    szop_.skeleton->group->isVisible = false;
  }
}

void Racoon::jump() {
  if (gone() || busy()) return;
  jumpAt(kJump);
}

void Racoon::go(Direction d) {
  if (isHolding_) setAnimation("walk");
  turn(d, false);
}

void Racoon::hold() {
  if (gone()) return;
  stop();
  isHolding_ = true;
  setAnimation("hold");
}

void Racoon::goTo(float targetX, std::function<void()> callback) {
  if (gone()) return;
  go(x < targetX ? Direction::Right : Direction::Left);
  setAutomatic(true);
  autoCallback_ = std::move(callback);
  autoTargetX_ = targetX;
}

void Racoon::checkArrival() {
  if (!automatic() || !autoTargetX_) return;
  const bool passed = (direction() == Direction::Right && x > *autoTargetX_) ||
                      (direction() == Direction::Left && x < *autoTargetX_);
  if (!passed) return;
  stop();
  setAutomatic(false);
  // The movement step has already pushed the body this frame, so the sideways speed is zeroed to
  // stop it sliding on; the falling speed is kept.
  mutableBody().setLinearVelocity(0, body().linearVelocity().y);
  // The callback is moved out and cleared before it runs, so one that starts another goTo does not
  // lose the new callback.
  auto callback = std::move(autoCallback_);
  autoCallback_ = nullptr;
  if (callback) callback();
}

void Racoon::updatePictures(const FrameEvent& frame) {
  if (onGround() && !isHolding_) setAnimation(direction() == Direction::None ? "idle" : "walk");
  animationTime_ += frame.delta;
  // With frames of 1/60 s the sum goes 0.017, 0.033, 0.05, so the third frame redraws and advances
  // the state by 0.05.
  if (animationTime_ > kRedraw) {
    const SkeltaLoad& active = activeSkeleton_ == "szop" ? szop_ : profil_;
    poseSkeleton(active);
    active.state->update(static_cast<float>(animationTime_));
    animationTime_ = 0;
  }
  checkArrival();
}

}  // namespace tiptoe
