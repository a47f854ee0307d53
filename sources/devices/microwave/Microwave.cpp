/*
 * Overlays a lit picture on the closed oven and switches between them, with turnedOn as the state
 * the switches and the pulse share. The unplugged cable sits at the same point as the plugged one,
 * so plugOff() swaps them in place.
 */
#include "sources/devices/microwave/Microwave.h"

#include <cmath>

namespace tiptoe {

std::shared_ptr<Microwave> Microwave::create(eng::ParentRef parent, float x, float y, float scale) {
  auto m = std::make_shared<Microwave>();
  m->name = "microwave";
  auto picture = [&](const char* path, float px, float py) {
    auto p = eng::newImage(m.get(), path);
    p->x = px;
    p->y = py;
    return p;
  };
  m->cable1 = picture("images/new_kitchen/kable.png", -64, 235);
  m->cable2 = picture("images/new_kitchen/kable2.png", -64, 235);
  m->cable2->isVisible = false;
  m->offSprite = picture("images/new_kitchen/miktofala_zamknieta.png", 0, 0);
  m->onSprite = picture("images/new_kitchen/miktofala_zamknieta2.png", 0, 0);
  // 400 units of the parent below the cable's point, whatever the scale.
  m->light = eng::newCircle(m.get(), -64, 230 + 400 / scale, 5);
  return assemble(m, parent.group, x, y, scale);
}

void Microwave::turnOn() {
  if (turnedOn) return;
  offSprite->isVisible = false;
  onSprite->isVisible = true;
  turnedOn = true;
}

void Microwave::turnOff() {
  if (!turnedOn) return;
  offSprite->isVisible = true;
  onSprite->isVisible = false;
  turnedOn = false;
}

void Microwave::plugOff(bool cableOnly) {
  cable2->isVisible = true;
  cable1->isVisible = false;
  // With cableOnly the cable changes but the oven goes on pulsing.
  if (!cableOnly) turnOff();
}

void Microwave::update(double seconds) {
  time += kPulseRate * seconds;
  // Maps the sine from -1..1 to an alpha of 0..1: a phase of 0 gives 0.5. The phase also advances
  // while the oven is off, so the pulse does not restart from 0.5 when it comes back on.
  onSprite->alpha = turnedOn ? static_cast<float>((std::sin(time) + 1) * 0.5) : 0.0f;
}

}  // namespace tiptoe
