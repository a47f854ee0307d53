/*
 * Places two copies of one spool picture at x -90 and 90 with a pane added after them, and turns
 * both by an angle taken from the total elapsed time, so they stay in step.
 */
#include "sources/devices/Spools/Spools.h"

namespace tiptoe {

std::shared_ptr<Spools> Spools::create(eng::ParentRef parent, float x, float y, float scale) {
  auto s = std::make_shared<Spools>();
  s->name = "spools";
  for (int i = 0; i < 2; ++i) {
    s->spools[i] = eng::newImage(s.get(), "images/new_scene14/szpula1.png");
    s->spools[i]->x = i == 0 ? -90.0f : 90.0f;
  }
  s->pane = eng::newImage(s.get(), "images/new_scene14/szybka.png");
  return assemble(s, parent.group, x, y, scale);
}

void Spools::update(double seconds) {
  time += seconds;
  for (auto& spool : spools) spool->rotation = static_cast<float>(time * kDegreesPerSecond);
}

}  // namespace tiptoe
