/*
 * Lays out the stands, wheel and hamster around a point and keeps the wheel turning by chaining
 * tweens, each started by the completion of the last, until turnOff() breaks the chain.
 */
#include "sources/devices/hamster_wheel/HamsterWheel.h"

#include "sources/characters/hamster/Hamster.h"

namespace tiptoe {

std::shared_ptr<HamsterWheel> HamsterWheel::create(eng::ParentRef parent, float x, float y, float scale) {
  auto w = std::make_shared<HamsterWheel>();
  w->name = "hamsterWheel";
  auto picture = [&](const char* path, float px, float py) {
    auto p = eng::newImage(w.get(), path);
    p->x = px;
    p->y = py;
    // The scale goes on the parts and not on the group, so offsets such as x + 3 and y - 4 stay
    // the same at any scale.
    p->xScale = p->yScale = scale;
    return p;
  };
  w->backStand = picture("images/new_kitchen/stojak2.png", x + 3, y - 4);
  w->wheel = picture("images/new_kitchen/kolo.png", x - 3, y - 22);
  w->hamster = Hamster::create(w.get(), x - 25, y + 20, scale);
  w->hamster->xScale = w->hamster->yScale = scale;
  w->frontStand = picture("images/new_kitchen/stojak1.png", x, y);
  if (parent.group) parent.group->insert(w);
  w->turn();
  return w;
}

void HamsterWheel::turn() {
  auto o = eng::TweenOptions::over(kTurnMs);
  // A relative turn: the rotation goes from 0 to -350, then to -700, with no jump back between
  // passes.
  o.delta = true;
  o.set(eng::TweenProp::rotation, kTurnDegrees);
  std::weak_ptr<HamsterWheel> weak = std::static_pointer_cast<HamsterWheel>(shared_from_this());
  o.onComplete = [weak](const eng::DisplayPtr&) {
    if (auto w = weak.lock(); w && w->turning_) w->turn();
  };
  o.owner = shared_from_this();
  turn_ = eng::transition().to(wheel, o);
}

void HamsterWheel::turnOff() {
  // Cleared before the cancel, so that a completion still to come cannot start another turn.
  turning_ = false;
  turn_.cancel();
  if (turnOffCallback) {
    auto hook = turnOffCallback;
    hook(*this);
  }
}

}  // namespace tiptoe
