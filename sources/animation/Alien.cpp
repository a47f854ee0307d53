/*
 * Builds any of the four aliens from one table of skeleton files, then sets its flag, its starting
 * phase and its place.
 */
#include "sources/animation/Alien.h"

#include "files/Random.h"
#include "skeletal/AnimationState.h"

namespace tiptoe::animation {

const ActorFiles& Alien::files(Kind kind) {
  static const ActorFiles kFiles[] = {
      {"UFO_maly_01.atlas", "UFO_maly_01.json", "images/UFO/", 0, 0, 0.25f, kIdle},
      {"UFO_pilot.atlas", "UFO_pilot.json", "images/UFO/", 0, 0, 0.25f, kIdle},
      {"UFO_mama.atlas", "UFO_mama.json", "images/UFO/", 0, 0, 0.25f, kIdle},
      {"UFO_tata.atlas", "UFO_tata.json", "images/UFO/", 0, 0, 0.25f, kIdle},
  };
  // The enum value is the row index, so the rows must keep the order of Kind: Kind::mother is 2
  // and picks the UFO_mama row. A new kind needs a row at the same position.
  return kFiles[static_cast<int>(kind)];
}

std::shared_ptr<Alien> Alien::create(Kind kind, eng::ParentRef parent, float x, float y, float scale) {
  auto alien = std::make_shared<Alien>();
  alien->kind = kind;
  alien->name = files(kind).skeleton;
  alien->load(files(kind));
  // The mother and the pilot start moving; the finale sets every alien's flag itself.
  alien->animate = kind == Kind::mother || kind == Kind::pilot;
  // A draw of 0.5 starts the loop 2.5 s in.
  alien->state->update(static_cast<float>(eng::random().next() * kMaxStartPhase));
  alien->place(parent, x, y, scale);
  return alien;
}

}  // namespace tiptoe::animation
