// The cat and the fight cloud of the cloakroom.
#include "core/Log.h"
#include "sources/scenes/cloakroom/CatCage.h"
#include "sources/scenes/scene5.h"

namespace tiptoe::scenes {

void scene5::buildCat() {}

eng::DisplayPtr scene5::catFigure() const { return nullptr; }

void scene5::catOut() {}

void scene5::catWalk(float, double ms, std::function<void()> then) {
  if (then) clock().after(ms, std::move(then));
}

void scene5::catJump() {}

void scene5::stopCat() {}

void scene5::fightCloud(float, float x, float y) {
  eng::log("scene5: fight at " + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
}

}  // namespace tiptoe::scenes
