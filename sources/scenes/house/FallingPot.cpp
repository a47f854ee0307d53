/*
 * Gives the pot a square physics body and a collision listener that passes its first contact with
 * the shared floor or hero to impact(), which removes the pot and reports where it was. The
 * landed_ flag links the two: once it is set, further contacts are ignored. dirtBurst() uses
 * nothing of the pot, only a parent and a point, so it can run after the pot has gone.
 */
#include "sources/scenes/house/FallingPot.h"

#include "anim/Tween.h"
#include "files/Random.h"
#include "physics/Physics.h"
#include "render/Shapes.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/sharedData.h"

namespace tiptoe {

std::shared_ptr<FallingPot> FallingPot::create(eng::ParentRef parent, float x, float y) {
  auto pot = eng::make<FallingPot>(parent.group);
  pot->name = "pot";
  auto picture = eng::newImage(pot.get(), kPicture);
  picture->xScale = picture->yScale = kPictureScale;
  pot->x = x;
  pot->y = y;
  pot->pObjectID = sharedData().getObjectID();
  pot->body_ = eng::physics().addBody(
      *pot, eng::BodyType::Dynamic,
      {eng::FixtureDef::box(kHalfSide, kHalfSide).withDensity(1).withFriction(1).withBounce(0)});
  pot->body_.setAngularVelocity(static_cast<float>(eng::random().range(-360, 360)));
  // The listener holds the pot weakly, so the callback does not keep it alive; a contact that
  // arrives after its death finds no self and returns false.
  std::weak_ptr<FallingPot> weak = pot;
  eng::physics().addCollisionListener(*pot, [weak](eng::CollisionEvent& e) {
    auto self = weak.lock();
    if (!self || self->landed_ || e.phase != "began" || !e.other) return false;
    auto& shared = sharedData();
    const bool hero = shared.gnome && e.other == static_cast<eng::DisplayObject*>(shared.gnome.get());
    const bool floor = shared.floor && e.other == shared.floor.get();
    if (hero || floor) self->impact(hero);
    return hero || floor;
  });
  return pot;
}

void FallingPot::impact(bool hitHero) {
  landed_ = true;
  // Position and callback are copied before removeSelf(), so the report does not depend on the
  // state of a removed object.
  const float px = x, py = y;
  auto callback = onImpact;
  removeSelf();  // queued by the bridge while the world steps; the handle goes inert after
  if (callback) callback(px, py, hitHero);
}

void dirtBurst(eng::Group& parent, float x, float y) {
  auto& random = eng::random();
  for (int i = 0; i < 21; ++i) {
    const float side = static_cast<float>(random.range(4, 8));
    // Dividing by 70 gives dx from about -7 to 7 and dy from about -14 to 0, so no square starts
    // below the impact point. The same offsets times 20 become the velocity: a square placed 5 to
    // the right also flies right at 100.
    const float dx = random.range(-500, 500) / 70.0f, dy = random.range(-1000, 0) / 70.0f;
    auto bit = eng::newRect(&parent, x + dx, y + dy, side, side);
    bit->setFillColor(0.5f, 0.2f, 0.08f);
    bit->name = "dirt";
    eng::Body body = eng::physics().addBody(
        *bit, eng::BodyType::Dynamic, {eng::FixtureDef::objectBox().withDensity(1).withFriction(1).withBounce(0)});
    body.setLinearVelocity(20 * dx, 20 * dy);
    body.setAngularVelocity(static_cast<float>(random.range(-360, 360)));
    auto fade = eng::TweenOptions::over(1500, eng::easing::inQuad).set(eng::TweenProp::alpha, 0);
    fade.onComplete = [](const eng::DisplayPtr& target) { target->removeSelf(); };
    eng::transition().to(bit, fade);
  }
}

}  // namespace tiptoe
