/*
 * Swings a picture out and back with two chained tweens, calling a hook at the end of each, while
 * update keeps it beside its target. The target is held weakly, so following never keeps it alive.
 */
#include "sources/items/Poker/Poker.h"

#include "anim/Tween.h"
#include "core/Log.h"

namespace tiptoe {

std::shared_ptr<Poker> Poker::create(eng::ParentRef parent, float x, float y) {
  auto self = std::make_shared<Poker>();
  self->name = "Poker";
  self->poker = eng::newImage(self.get(), kPicture);
  self->poker->xScale = self->poker->yScale = kScale;
  self->poker->anchorY = 1;  // turns about its handle
  Poker* raw = self.get();
  self->addFinalizeListener([raw](eng::DisplayObject&) {
    eng::transition().cancel(raw);
    raw->target_.reset();
    eng::log("POKER:FINALIZE");
  });
  return assemble(self, parent.group, x, y);
}

void Poker::setTarget(const eng::DisplayPtr& target, float offX, float offY) {
  target_ = target;
  targetOffX = offX;
  targetOffY = offY;
}

void Poker::follow() {
  auto t = target_.lock();
  if (!t || t->removed() || removed()) return;
  // Coordinates are copied without conversion, so poker and target need parents that share one
  // coordinate space.
  x = t->x + targetOffX;
  y = t->y + targetOffY;
}

void Poker::update(double) { follow(); }

void Poker::move() { swing(kPokeAngle, true); }

void Poker::swing(float to, bool out) {
  if (removed()) return;
  eng::TweenOptions o = eng::TweenOptions::over(kSwingMs, eng::easing::inOutQuad);
  o.set(eng::TweenProp::rotation, to);
  // The poker comes from the tween's target, so the callback needs no reference of its own.
  o.onComplete = [out](const eng::DisplayPtr& target) {
    auto self = std::static_pointer_cast<Poker>(target);
    // The hooks may remove the poker.
    if (out) {
      if (self->pokeEnded) {
        auto hook = self->pokeEnded;
        hook();
      }
      // If the hook removed the poker, swing returns at once and moveEnded is not called.
      self->swing(0, false);
    } else if (self->moveEnded) {
      auto hook = self->moveEnded;
      hook();
    }
  };
  eng::transition().to(shared_from_this(), o);
}

}  // namespace tiptoe
