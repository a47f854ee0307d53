/*
 * Builds the two lizards from constant file sets: make_shared comes first because place calls
 * shared_from_this, then the skeleton is loaded and last the figure is placed.
 */
#include "sources/animation/Waran.h"

namespace tiptoe::animation {

const ActorFiles Waran::kFiles{"waran_pociety.atlas", "waran_pociety.json", "images/characters/waran/", 0, 0, 0.35f,
                               "radosc"};
// 0.135 applies when the file is read and create's scale multiplies the group, so a scale of 2
// shows 0.27.
const ActorFiles Waran2::kFiles{"waran_pociety_bokiem.atlas", "waran_pociety_bokiem.json",
                                "images/characters/waran2/", 0, 0, 0.135f, "animation"};

std::shared_ptr<Waran> Waran::create(eng::ParentRef parent, float x, float y, float scale) {
  auto lizard = std::make_shared<Waran>();
  lizard->name = "Waran";
  lizard->load(kFiles);
  lizard->place(parent, x, y, scale);
  return lizard;
}

std::shared_ptr<Waran2> Waran2::create(eng::ParentRef parent, float x, float y, float scale) {
  auto lizard = std::make_shared<Waran2>();
  lizard->name = "Waran2";
  lizard->load(kFiles);
  lizard->place(parent, x, y, scale);
  return lizard;
}

}  // namespace tiptoe::animation
