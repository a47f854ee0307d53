/*
 * Builds a static sensor rectangle and turns its collision phases into onEnter and onExit calls.
 * The callbacks are looked up at each event, so they can be set after create.
 */
#include "sources/other/trigger.h"

#include "physics/Physics.h"

namespace tiptoe {

std::shared_ptr<Trigger> Trigger::create(eng::ParentRef parent, float x, float y, float width, float height) {
  auto t = eng::make<Trigger>(parent.group, width, height);
  t->x = x;
  t->y = y;
  t->name = "trigger";
  auto& physics = eng::physics();
  t->body_ = physics.addBody(*t, eng::BodyType::Static,
                             {eng::FixtureDef::objectBox().withDensity(1).withFriction(1).withBounce(0).sensor()});
  // A weak pointer keeps the listener from holding the trigger alive; once it has gone, events are
  // ignored.
  std::weak_ptr<Trigger> weak = t;
  physics.addCollisionListener(*t, [weak](eng::CollisionEvent& e) {
    auto self = weak.lock();
    if (!self || !e.other) return true;
    if (e.phase == "began" && self->onEnter) self->onEnter(*e.other);
    else if (e.phase == "ended" && self->onExit) self->onExit(*e.other);
    return true;
  });
  return t;
}

}  // namespace tiptoe
