/*
 * Builds the dog and runs its ball drop: ball() stores a callback and plays the drop once, and the
 * completion handler set in create() runs that callback and moves on to the idle loop.
 */
#include "sources/animation/Dog.h"

#include "skeletal/AnimationState.h"
#include "sources/other/SkeletonEffects/Controller.h"

namespace tiptoe::animation {

const ActorFiles Dog::kFiles{"Pies.atlas", "Pies.json", "images/characters/dog/", 40, 250, 1, kGrowl};

std::shared_ptr<Dog> Dog::create(eng::ParentRef parent, float x, float y, float scale) {
  auto dog = std::make_shared<Dog>();
  dog->name = "Dog";
  dog->load(kFiles);
  SkeletonEffects::implement(*dog->skeleton);
  // The dog owns the state that stores this handler, so capturing a shared_ptr would form a cycle
  // and keep the dog alive for good.
  std::weak_ptr<Dog> weak = dog;
  dog->state->onComplete = [weak](eng::TrackEntry& entry) {
    auto self = weak.lock();
    if (!self || self->removed() || entry.name() != kDrop) return;
    // Taken out before the call, so it runs once. A moved-from std::function has an unspecified
    // value, hence the explicit null.
    auto hook = std::move(self->ballCallback_);
    self->ballCallback_ = nullptr;
    if (hook) hook();
    // The callback may have removed the dog.
    if (self->removed()) return;
    auto idle = self->state->setAnimation(0, kIdle, true);
    idle->mixDuration = 0;
  };
  dog->place(parent, x, y, scale);
  return dog;
}

void Dog::ball(std::function<void()> callback) {
  ballCallback_ = std::move(callback);
  state->setAnimation(0, kDrop, false);
  barking = true;
}

void Dog::bark() {
  state->setAnimation(0, kBark, true);
  barking = true;
}

}  // namespace tiptoe::animation
