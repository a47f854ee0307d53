/*
 * Builds a pigeon by loading its skeleton files and then placing it, and switches between two
 * looping flights.
 */
#include "sources/animation/Pigeon.h"

#include "skeletal/AnimationState.h"

namespace tiptoe::animation {

const ActorFiles Pigeon::kFiles{"Golab.atlas", "Golab.json", "images/characters/pigeon/", 0, 0, 0.2f, kFly};

std::shared_ptr<Pigeon> Pigeon::create(eng::ParentRef parent, float x, float y, float scale) {
  auto pigeon = std::make_shared<Pigeon>();
  pigeon->name = "Pigeon";
  pigeon->load(kFiles);
  pigeon->place(parent, x, y, scale);
  return pigeon;
}

// Both flights play on track 0, so starting one takes over from the other.
void Pigeon::fly() { state->setAnimation(0, kFly, true); }
void Pigeon::flyWP() { state->setAnimation(0, kFlyWithPaper, true); }

}  // namespace tiptoe::animation
