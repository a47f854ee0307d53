/*
 * Builds a star that bobs on a tween chain and goes when the collector touches it. After a random
 * wait each finished tween starts the next with the distance negated. A touch runs the hook first,
 * then stops the tweens and the start timer and removes the star.
 */
#include "sources/items/Star/Star.h"

#include <algorithm>

#include "anim/Easing.h"
#include "anim/Tween.h"
#include "files/Random.h"
#include "physics/Physics.h"
#include "sources/base/ObjectName.h"

namespace tiptoe {

std::shared_ptr<Star> Star::create(eng::ParentRef parent, float x, float y, float scale) {
  auto star = std::make_shared<Star>();
  star->name = "star";
  star->picture = eng::newImage(star.get(), kPicture);
  assemble(star, parent.group, x, y, scale);
  std::weak_ptr<Star> weak = star;
  // A picture that failed to load still gets a circle the physics accepts.
  const float radius = std::max(star->picture->w / 2 * scale, 0.5f);
  star->body = eng::physics().addBody(*star, eng::BodyType::Static, {eng::FixtureDef::circle(radius).sensor()});
  star->body.setSensor(true);
  eng::physics().addCollisionListener(*star, [weak](eng::CollisionEvent& e) {
    auto self = weak.lock();
    return self ? self->collision(e) : true;
  });
  const int delay = eng::random().range(0, kMaxStartDelayMs);
  star->startTimer_ = eng::timers().performWithDelay(star, delay, [weak](eng::TimerEvent&) {
    if (auto s = weak.lock(); s && !s->removed()) s->floatBy(kFloatDistance, kFloatMs);
  });
  return star;
}

void Star::floatBy(float distance, double ms) {
  if (removed()) return;
  // Fixed once, so the bobbing can't drift: with startY 100 and distance 3 the targets are 97,
  // 103, 97 and so on.
  if (!startY) startY = y;
  eng::TweenOptions bob = eng::TweenOptions::over(ms, eng::easing::inOutQuad);
  bob.set(eng::TweenProp::y, *startY - distance);
  bob.onComplete = [distance, ms](const eng::DisplayPtr& d) { std::static_pointer_cast<Star>(d)->floatBy(-distance, ms); };
  eng::transition().to(shared_from_this(), bob);
}

bool Star::collision(eng::CollisionEvent& e) {
  if (removed() || e.phase != "began" || objectNameOf(e.other) != kCollector) return true;
  // Keeps the star alive through the hook, which may drop the last handle or remove the star
  // itself; hence the second removed() check.
  auto keep = shared_from_this();
  if (collectCallback) {
    // Run from a copy, so a hook that replaces collectCallback doesn't destroy itself while
    // running.
    auto hook = collectCallback;
    hook(*this);
  }
  if (!removed()) {
    eng::transition().cancel(this);
    startTimer_.cancel();
    removeSelf();
  }
  return true;
}

}  // namespace tiptoe
