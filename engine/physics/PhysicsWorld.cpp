/*
 * Runs a Box2D world behind display objects and turns its contact callbacks into collision events.
 * A record per object holds its body state and ties it to the object's life, while the Box2D
 * bodies and joints point back to their states through user data. Changes to the world go through
 * `mutate`, which runs them at once when `depth` is zero and otherwise queues them, since Box2D
 * must not be altered during its own callbacks. `step` copies moved objects into the world, steps
 * it, drains the queue and writes poses back. Exceptions from listeners wait in `pendingError`
 * until `depth` is zero again.
 */
#include "physics/PhysicsWorld.h"

#include <algorithm>
#include <stdexcept>

namespace eng {
namespace {

// The ground body is made without user data, so it yields null here and callers must check for
// that.
BodyState* stateOf(b2Body* b) { return b ? reinterpret_cast<BodyState*>(b->GetUserData().pointer) : nullptr; }

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& e) : engine(e) { makeWorld(); }

// The token goes first: removal hooks on objects that outlive this world hold it weakly and do
// nothing once it has expired.
PhysicsWorld::~PhysicsWorld() {
  token.reset();
  dropWorld();
  for (auto& [ptr, rec] : records) {
    (void)ptr;
    if (rec.body) rec.body->world = nullptr;
  }
}

void PhysicsWorld::makeWorld() {
  world = std::make_unique<b2World>(gravity);
  world->SetContactListener(this);
  world->SetDestructionListener(this);
  world->SetContinuousPhysics(true);
  world->SetAllowSleeping(true);
  b2BodyDef gd;
  ground = world->CreateBody(&gd);
}

// Marks every state before letting go of it, because a Joint handle shares its state and would
// otherwise keep a pointer into the destroyed world. Queued changes are dropped unrun. The records
// stay, without their bodies.
void PhysicsWorld::dropWorld() {
  for (auto& s : bodies) {
    s->body = nullptr;
    s->pending = false;
    s->removed = true;
  }
  for (auto& j : joints) {
    j->joint = nullptr;
    j->pending = false;
    j->removed = true;
  }
  bodies.clear();
  joints.clear();
  queue.clear();
  for (auto& [ptr, rec] : records) {
    (void)ptr;
    rec.body.reset();
  }
  if (world) {
    world->SetContactListener(nullptr);
    world->SetDestructionListener(nullptr);
  }
  world.reset();
  ground = nullptr;
}

// ---------------------------------------------------------------- queue

void PhysicsWorld::mutate(std::function<void()> op) {
  if (depth > 0) {
    queue.push_back(std::move(op));
    return;
  }
  // Raising `depth` around the change makes nested calls queue: destroying a body can fire
  // "ended", and a listener may then ask for another change while Box2D is still inside the first.
  ++depth;
  try {
    op();
  } catch (...) {
    --depth;
    throw;
  }
  --depth;
  flush();
  rethrowPending();
}

void PhysicsWorld::flush() {
  // A change may queue further ones, so this runs until the queue is empty, in first-in order. A
  // throwing change doesn't stop the later ones; the first exception is kept and any after it are
  // dropped.
  while (depth == 0 && !queue.empty()) {
    auto op = std::move(queue.front());
    queue.pop_front();
    ++depth;
    try {
      op();
    } catch (...) {
      if (!pendingError) pendingError = std::current_exception();
    }
    --depth;
  }
}

void PhysicsWorld::rethrowPending() {
  if (!pendingError || depth > 0) return;
  auto e = pendingError;
  // Cleared before throwing, so the same exception isn't raised again by the next change or step.
  pendingError = nullptr;
  std::rethrow_exception(e);
}

// ---------------------------------------------------------------- records

ObjectRecord* PhysicsWorld::find(const DisplayObject& obj) {
  auto it = records.find(&obj);
  if (it == records.end()) return nullptr;
  auto alive = it->second.owner.lock();
  // Records are keyed by address, which the allocator can reuse. Comparing the locked owner with
  // `obj` tells a live record from one left by a dead object at the same address.
  if (alive.get() != &obj) {
    // The object this record was made for is gone without being removed; its address is
    // someone else's now.
    if (it->second.body) forget(it->second.body);
    records.erase(it);
    return nullptr;
  }
  return &it->second;
}

ObjectRecord& PhysicsWorld::ensure(DisplayObject& obj) {
  if (ObjectRecord* r = find(obj)) return *r;
  DisplayWeak weak = obj.weak_from_this();
  // Checked before `records[&obj]` inserts anything, so a refused object leaves no empty record
  // behind.
  if (weak.expired()) throw std::invalid_argument("physics: the display object must be held by a shared_ptr");
  ObjectRecord& r = records[&obj];
  r.owner = weak;
  std::weak_ptr<int> alive = token;
  obj.addRemovalHook([alive, this](DisplayObject& o) {
    if (alive.lock()) objectRemoved(o);
  });
  return r;
}

void PhysicsWorld::objectRemoved(DisplayObject& obj) {
  auto it = records.find(&obj);
  if (it == records.end()) return;
  // The state is moved out and the record erased before the body is destroyed, which may happen
  // later from the queue; the lambda's shared pointer keeps the state alive until then.
  std::shared_ptr<BodyState> s = std::move(it->second.body);
  records.erase(it);
  if (!s) return;
  DisplayPtr keep = obj.shared_from_this();  // `other` stays valid until "ended" is out
  mutate([this, s, keep] { destroyBody(s); });
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::createBody(const std::shared_ptr<BodyState>& s, const std::vector<BuiltFixture>& fixtures) {
  s->pending = false;
  if (s->removed || !world) return;
  DisplayPtr o = s->owner.lock();
  if (!o || o->removed()) {
    s->removed = true;
    return;
  }
  b2BodyDef def = s->def;
  def.position = toMetres({o->x, o->y});
  def.angle = degToRad(o->rotation);
  def.userData.pointer = reinterpret_cast<uintptr_t>(s.get());
  s->body = world->CreateBody(&def);
  for (const BuiltFixture& f : fixtures) {
    b2FixtureDef fd = f.params;
    fd.shape = f.shape.get();
    fd.isSensor = f.isSensor || s->wholeSensor;
    fd.userData.pointer = static_cast<uintptr_t>(f.index);
    s->body->CreateFixture(&fd);
  }
  // Remembering the starting pose keeps the next `syncIn` from taking the new body for a moved
  // one.
  s->lastX = o->x;
  s->lastY = o->y;
  s->lastRot = o->rotation;
  bodies.push_back(s);
}

void PhysicsWorld::destroyBody(const std::shared_ptr<BodyState>& s) {
  s->removed = true;
  s->pending = false;
  if (s->body && world) {
    b2Body* b = s->body;
    // Calls `EndContact` and `SayGoodbye` before it returns. They reach the state through user
    // data, so `s` must still be alive here and is dropped from `bodies` only afterwards.
    world->DestroyBody(b);  // ends its contacts and says goodbye to its joints
  }
  s->body = nullptr;
  bodies.erase(std::remove(bodies.begin(), bodies.end(), s), bodies.end());
}

void PhysicsWorld::forget(const std::shared_ptr<BodyState>& s) { mutate([this, s] { destroyBody(s); }); }

void PhysicsWorld::teleport(BodyState& s, DisplayObject& o) {
  s.lastX = o.x;
  s.lastY = o.y;
  s.lastRot = o.rotation;
  b2Body* b = s.body;
  b->SetTransform(toMetres({o.x, o.y}), degToRad(o.rotation));
  b->SetAwake(true);
  // `SetTransform` wakes nothing, so a sleeping partner would otherwise ignore that its joint has
  // been pulled.
  for (b2JointEdge* je = b->GetJointList(); je; je = je->next) je->other->SetAwake(true);
}

// `raw` is the owner itself as long as the owner lives, so a check for expiry spares the lock.
void PhysicsWorld::syncIn(BodyState& s) {
  if (!s.body || s.owner.expired()) return;
  DisplayObject& o = *s.raw;
  // An exact float comparison is right here, because `writeBack` stores the very same value in the
  // object and in `last*`; any difference means that something else moved the object.
  if (o.x != s.lastX || o.y != s.lastY || o.rotation != s.lastRot) teleport(s, o);
}

void PhysicsWorld::writeBack(BodyState& s, DisplayObject& o) {
  const b2Vec2& p = s.body->GetPosition();
  // For example, a body at 2 m with 30 units per metre puts its object at 60.
  o.x = s.lastX = p.x * kUnits;
  o.y = s.lastY = p.y * kUnits;
  o.rotation = s.lastRot = radToDeg(s.body->GetAngle());
}

// ---------------------------------------------------------------- stepping

void PhysicsWorld::step() {
  if (depth > 0 || !world) return;  // a step asked for from inside a callback waits for the next frame
  ++depth;
  // Bodies whose owner has died are only collected here, since destroying one would erase from
  // `bodies` during the loop.
  std::vector<std::shared_ptr<BodyState>> gone;
  for (auto& s : bodies) {
    if (s->owner.expired()) {
      gone.push_back(s);
      continue;
    }
    syncIn(*s);
    // Kept for "began" events: a contact found by continuous collision is reported after the
    // solver has already changed the velocities, and listeners should see the speed before the
    // impact.
    s->stepStartVelocity = s->body->GetLinearVelocity();
  }
  world->Step(Physics::kStep, 8, 3);
  --depth;
  for (auto& s : gone) forget(s);
  flush();
  // Nothing below calls back into game code or changes `bodies`.
  for (const auto& sp : bodies) {
    BodyState& s = *sp;
    if (!s.body || s.owner.expired()) continue;
    DisplayObject& o = *s.raw;
    // A move made by a listener during the step wins over the simulation. If the object was at x
    // 100 and a listener set it to 200, the body is sent to 200 and the step's own result is
    // discarded. Static and sleeping bodies aren't written.
    if (o.x != s.lastX || o.y != s.lastY || o.rotation != s.lastRot) teleport(s, o);
    else if (s.body->GetType() != b2_staticBody && s.body->IsAwake()) writeBack(s, o);
  }
  rethrowPending();
}

// ---------------------------------------------------------------- joints

void PhysicsWorld::SayGoodbye(b2Joint* joint) {
  auto* js = reinterpret_cast<JointState*>(joint->GetUserData().pointer);
  if (!js) return;
  js->joint = nullptr;
  js->removed = true;
  joints.erase(std::remove_if(joints.begin(), joints.end(), [&](auto& j) { return j.get() == js; }), joints.end());
}

// Arguments are checked at once, but the joint itself may be made later, so the returned handle
// can still be pending. A body still waiting in the queue is accepted, because its creation runs
// before the joint's.
Joint PhysicsWorld::addJoint(Joint::Kind kind, DisplayObject& a, DisplayObject* b,
                             std::function<b2Joint*(b2Body*, b2Body*)> make) {
  ObjectRecord* ra = find(a);
  ObjectRecord* rb = b ? find(*b) : nullptr;
  if (!ra || !ra->body || (b && (!rb || !rb->body)))
    throw std::invalid_argument("physics: a joint needs a body on each object");
  if (&a == b) throw std::invalid_argument("physics: a joint needs two different bodies");
  auto js = std::make_shared<JointState>();
  js->world = this;
  js->kind = kind;
  js->pending = true;
  std::shared_ptr<BodyState> sa = ra->body, sb = rb ? rb->body : nullptr;
  mutate([this, js, sa, sb, make = std::move(make)] {
    js->pending = false;
    // Either body may have gone between the call and now; the handle then ends up removed instead
    // of holding a joint.
    if (js->removed || !world || !sa->body || (sb && !sb->body)) {
      js->removed = true;
      return;
    }
    // Brings both bodies to their objects' present poses first, so that the joint isn't built on
    // where they stood after the last step.
    syncIn(*sa);
    if (sb) syncIn(*sb);
    b2Joint* j = make(sa->body, sb ? sb->body : ground);
    if (!j) {
      js->removed = true;
      return;
    }
    j->GetUserData().pointer = reinterpret_cast<uintptr_t>(js.get());
    js->joint = j;
    joints.push_back(js);
  });
  return Joint(js);
}

// ---------------------------------------------------------------- contacts

bool PhysicsWorld::invoke(const ListenerList& list, CollisionEvent& ev) {
  bool handled = false;
  // Listeners may add or remove listeners while they run, so the loop walks a copy, and the
  // `alive` check skips one removed by an earlier listener.
  ListenerList snapshot = list;
  for (auto& l : snapshot) {
    if (!l->alive) continue;
    try {
      engine.errors().run("collision", [&] {
        if (l->fn(ev)) handled = true;
      });
    } catch (...) {
      // Caught here so that it doesn't unwind through Box2D in the middle of a step.
      if (!pendingError) pendingError = std::current_exception();
    }
  }
  return handled;
}

bool PhysicsWorld::anyListener(const BodyState& a, const BodyState& b, bool pre) const {
  auto has = [pre](const BodyState& s) {
    return s.listeners && !(pre ? s.listeners->preCollision : s.listeners->collision).empty();
  };
  return !(pre ? globalPreCollision : globalCollision).empty() || has(a) || has(b);
}

void PhysicsWorld::dispatch(b2Contact* c, const char* name, const char* phase, bool began) {
  b2Fixture* fa = c->GetFixtureA();
  b2Fixture* fb = c->GetFixtureB();
  BodyState* sa = stateOf(fa->GetBody());
  BodyState* sb = stateOf(fb->GetBody());
  if (!sa || !sb) return;
  bool pre = name[0] == 'p';
  // Most contacts have nobody listening: Box2D has just enabled them, so there is nothing to do.
  if (!anyListener(*sa, *sb, pre)) return;
  DisplayPtr oa = sa->owner.lock(), ob = sb->owner.lock();
  if (!oa || !ob) return;

  Contact contact;
  contact.isEnabled = c->IsEnabled();
  contact.isTouching = c->IsTouching();
  // For a sensor or a contact without manifold points, `normal` and `point` keep their defaults.
  if (c->GetManifold()->pointCount > 0 && !fa->IsSensor() && !fb->IsSensor()) {
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    contact.normal = {wm.normal.x, wm.normal.y};
    b2Vec2 mid = wm.points[0];
    if (c->GetManifold()->pointCount > 1) mid = 0.5f * (wm.points[0] + wm.points[1]);
    contact.point = toUnits(mid);
  }
  auto velocity = [&](BodyState* s, b2Body* body) {
    return toUnits(began ? s->stepStartVelocity : body->GetLinearVelocity());
  };

  CollisionEvent ea;
  ea.name = name;
  ea.phase = phase;
  ea.self = oa.get();
  ea.other = ob.get();
  ea.selfFixture = static_cast<int>(fa->GetUserData().pointer);
  ea.otherFixture = static_cast<int>(fb->GetUserData().pointer);
  ea.selfIsSensor = fa->IsSensor();
  ea.otherIsSensor = fb->IsSensor();
  ea.selfVelocity = velocity(sa, fa->GetBody());
  ea.otherVelocity = velocity(sb, fb->GetBody());
  ea.contact = &contact;

  CollisionEvent eb = ea;
  std::swap(eb.self, eb.other);
  std::swap(eb.selfFixture, eb.otherFixture);
  std::swap(eb.selfIsSensor, eb.otherIsSensor);
  std::swap(eb.selfVelocity, eb.otherVelocity);
  // Each side gets its own copy with the normal turned round: (0, 1) for A becomes (0, -1) for B.
  Contact contactB = contact;
  contactB.normal = {-contact.normal.x, -contact.normal.y};
  eb.contact = &contactB;

  // A live object's record is the one its bodies were made with (it goes only on removal), so
  // the body's shared listeners are the record's.
  auto local = [pre](const BodyState& s) -> const ListenerList* {
    return s.listeners ? &(pre ? s.listeners->preCollision : s.listeners->collision) : nullptr;
  };
  bool handled = false;
  if (!oa->removed())
    if (const ListenerList* l = local(*sa)) handled |= invoke(*l, ea);
  // Tested only after A's listeners have run, since one of them may have removed B's object.
  if (!ob->removed())
    if (const ListenerList* l = local(*sb)) handled |= invoke(*l, eb);
  // The app-wide listeners get A's view of the contact, so their change to `isEnabled` counts
  // below as well.
  if (!handled) invoke(pre ? globalPreCollision : globalCollision, ea);

  // Either side can switch the contact off; one false is enough.
  bool enabled = contact.isEnabled && contactB.isEnabled;
  // Box2D enables a contact again each time it updates it, so switching it off lasts for that
  // update only and a listener has to repeat it on every "preCollision".
  if (pre || began) c->SetEnabled(enabled);
}

void PhysicsWorld::BeginContact(b2Contact* c) { dispatch(c, "collision", "began", true); }
void PhysicsWorld::EndContact(b2Contact* c) { dispatch(c, "collision", "ended", false); }
void PhysicsWorld::PreSolve(b2Contact* c, const b2Manifold*) { dispatch(c, "preCollision", "", false); }

}  // namespace eng
