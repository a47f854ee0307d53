/*
 * Guards a corner by polling the hero on scene frames and answering with two chained tweens.
 * update finds the hero through the scene kept by init and calls attack; the dart's completion
 * knocks the hero down and starts the way home. The attacking flag spans both tweens and holds off
 * the guard test.
 */
#include "sources/characters/Squirrel/Squirrel.h"

#include "anim/Easing.h"
#include "anim/Tween.h"
#include "sources/characters/Base/Character.h"
#include "sources/other/gotcha/CatchableHero.h"
#include "sources/scenes/custom_scene.h"

namespace tiptoe {

std::shared_ptr<Squirrel> Squirrel::create(eng::ParentRef parent, float x, float y, float scale) {
  auto squirrel = std::make_shared<Squirrel>();
  squirrel->name = "squirrel";
  squirrel->picture = eng::newImage(squirrel.get(), kPicture);
  squirrel->picture->xScale = squirrel->picture->yScale = scale;
  squirrel->baseX = x;
  squirrel->baseY = y;
  return assemble(squirrel, parent.group, x, y);
}

void Squirrel::init(CustomScene& scene) {
  // Held weakly, so the squirrel does not keep its scene alive.
  scene_ = std::static_pointer_cast<CustomScene>(scene.shared_from_this());
}

void Squirrel::update(double) {
  if (attacking) return;
  auto scene = scene_.lock();
  auto hero = scene ? scene->hero() : nullptr;
  auto* climber = dynamic_cast<CatchableHero*>(hero.get());
  if (!hero || !climber || !hero->parent() || !climber->climbing()) return;
  // Both bounds are strict: a climbing hero at (19, 139) is attacked, one at (20, 139) is not.
  if (hero->x < kCornerX && hero->y < kCornerY) attack(hero);
}

void Squirrel::attack(const std::shared_ptr<eng::DisplayObject>& hero) {
  attacking = true;
  auto& tweens = eng::transition();
  auto self = std::static_pointer_cast<Squirrel>(shared_from_this());
  tweens.cancel(self);
  // A weak pointer lets the hero be destroyed during the dart without the tween holding it.
  std::weak_ptr<eng::DisplayObject> target = hero;
  auto back = [](const eng::DisplayPtr& d) {
    auto s = std::static_pointer_cast<Squirrel>(d);
    auto home = eng::TweenOptions::over(kDartMs, eng::easing::outQuad);
    home.set(eng::TweenProp::x, s->baseX).set(eng::TweenProp::y, s->baseY);
    // The flag drops only when the way home completes, so a new attack starts from the home
    // position.
    home.onComplete = [](const eng::DisplayPtr& d2) { std::static_pointer_cast<Squirrel>(d2)->attacking = false; };
    eng::transition().to(d, home);
  };
  auto dart = eng::TweenOptions::over(kDartMs, eng::easing::inQuad);
  dart.set(eng::TweenProp::x, hero->x).set(eng::TweenProp::y, hero->y);
  dart.onComplete = [target, back](const eng::DisplayPtr& d) {
    // A hero removed meanwhile (a restart) is left alone.
    if (auto h = target.lock(); h && !h->removed()) {
      if (auto* c = dynamic_cast<CatchableHero*>(h.get())) c->endClimb(kKnockVx, kKnockVy);
    }
    back(d);
  };
  tweens.to(self, dart);
}

}  // namespace tiptoe
