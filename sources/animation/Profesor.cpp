/*
 * Runs a cycle: the figure paints in a loop until a random delay ends, looks up once, and the end
 * of that look restarts the painting and the next delay.
 */
#include "sources/animation/Profesor.h"

#include "files/Random.h"
#include "skeletal/AnimationState.h"

namespace tiptoe::animation {

const ActorFiles Profesor::kFiles{"Profesor.atlas", "Profesor.json", "images/profesor/", 0, 0, 0.135f, kPaint};

std::shared_ptr<Profesor> Profesor::create(eng::ParentRef parent, float x, float y, float scale) {
  auto figure = std::make_shared<Profesor>();
  figure->name = "Profesor";
  figure->load(kFiles);
  std::weak_ptr<Profesor> weak = figure;
  // Reacts to every skeleton event, whatever its name.
  figure->state->onEvent = [weak](eng::TrackEntry&, const eng::SkeletonEvent&) {
    if (auto self = weak.lock()) self->looking = true;
  };
  figure->state->onComplete = [weak](eng::TrackEntry& entry) {
    auto self = weak.lock();
    // The looping paint animation completes too, once per round, so only the end of the look may
    // go on.
    if (!self || self->removed() || entry.name() != kLook) return;
    self->setAnimation("paint");
    self->lookLater();
  };
  figure->place(parent, x, y, scale);
  figure->lookLater();
  return figure;
}

// Any other name is ignored and leaves the current animation running.
void Profesor::setAnimation(const std::string& which) {
  if (which == "paint") {
    looking = false;
    state->setAnimation(0, kPaint, true);
  } else if (which == "look") {
    state->setAnimation(0, kLook, false);
  }
}

// Arms one look only; the completion handler arms the next, so the delay counts from the end of a
// look.
void Profesor::lookLater() {
  after(eng::random().range(kLookMinMs, kLookMaxMs), [this] { setAnimation("look"); });
}

}  // namespace tiptoe::animation
