/*
 * Implements the body handle as reads and writes on a shared BodyState. Writes go through
 * change(), which passes a closure to the world's mutate() to run now or after the step. Reads use
 * the live Box2D body when there is one, then the definition of a body still waiting to be made,
 * then a default for an inert handle. Lengths and angles are converted at this boundary, while
 * forces, impulses and torques are not.
 */
#include "physics/Body.h"

#include "physics/PhysicsWorld.h"

namespace eng {
namespace {

// Runs `f` on the live body now, or after the step when the world is busy.
template <class F>
void change(const std::shared_ptr<BodyState>& s, F f) {
  if (!s || !s->world || s->removed) return;
  // The closure holds its own reference to the state, so a queued change outlives the handle that
  // asked for it.
  s->world->mutate([s, f] {
    // Tested when the closure runs, not when it is queued: a body added in the same callback has
    // no b2Body yet at the call, but has one once its earlier queued creation is done.
    if (s->body) f(*s);
  });
}

// Null for a pending body as well as a removed one, which is why the getters go on to check
// valid() before they read the definition.
b2Body* live(const std::shared_ptr<BodyState>& s) { return s && !s->removed ? s->body : nullptr; }

}  // namespace

// Pending counts as valid, so the handle that addBody returns inside a contact callback tests true
// before Box2D has the body.
bool Body::valid() const { return state_ && state_->world && !state_->removed && (state_->body || state_->pending); }

DisplayObject* Body::object() const { return valid() ? state_->raw : nullptr; }

BodyType Body::type() const {
  b2BodyType t = b2_staticBody;
  if (b2Body* b = live(state_)) t = b->GetType();
  else if (valid()) t = state_->def.type;
  return t == b2_dynamicBody ? BodyType::Dynamic : t == b2_kinematicBody ? BodyType::Kinematic : BodyType::Static;
}

void Body::setType(BodyType type) {
  b2BodyType t = type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
  change(state_, [t](BodyState& s) { s.body->SetType(t); });
}

bool Body::isEnabled() const {
  if (b2Body* b = live(state_)) return b->IsEnabled();
  return valid() && state_->def.enabled;
}
void Body::setEnabled(bool on) {
  change(state_, [on](BodyState& s) { s.body->SetEnabled(on); });
}

// Answers the whole-body switch only. A body whose fixtures were all made as sensors still answers
// false until setSensor(true).
bool Body::isSensor() const { return valid() && state_->wholeSensor; }
void Body::setSensor(bool on) {
  if (!valid()) return;
  state_->wholeSensor = on;
  change(state_, [on](BodyState& s) {
    for (b2Fixture* f = s.body->GetFixtureList(); f; f = f->GetNext()) {
      // The fixture's user data is its index into fixtureSensor. With fixtures made as {solid,
      // sensor}, switching on makes both sensors, and switching off makes the first solid again
      // while the second stays a sensor.
      size_t i = f->GetUserData().pointer;
      f->SetSensor(on || (i < s.fixtureSensor.size() && s.fixtureSensor[i]));
    }
  });
}

bool Body::isFixedRotation() const {
  if (b2Body* b = live(state_)) return b->IsFixedRotation();
  return valid() && state_->def.fixedRotation;
}
void Body::setFixedRotation(bool on) {
  change(state_, [on](BodyState& s) { s.body->SetFixedRotation(on); });
}

bool Body::isSleepingAllowed() const {
  if (b2Body* b = live(state_)) return b->IsSleepingAllowed();
  return valid() && state_->def.allowSleep;
}
void Body::setSleepingAllowed(bool on) {
  change(state_, [on](BodyState& s) { s.body->SetSleepingAllowed(on); });
}

bool Body::isAwake() const {
  if (b2Body* b = live(state_)) return b->IsAwake();
  return valid() && state_->def.awake;
}
void Body::setAwake(bool on) {
  change(state_, [on](BodyState& s) { s.body->SetAwake(on); });
}

bool Body::isBullet() const {
  if (b2Body* b = live(state_)) return b->IsBullet();
  return valid() && state_->def.bullet;
}
void Body::setBullet(bool on) {
  change(state_, [on](BodyState& s) { s.body->SetBullet(on); });
}

float Body::linearDamping() const {
  if (b2Body* b = live(state_)) return b->GetLinearDamping();
  return valid() ? state_->def.linearDamping : 0;
}
void Body::setLinearDamping(float d) {
  change(state_, [d](BodyState& s) { s.body->SetLinearDamping(d); });
}

float Body::angularDamping() const {
  if (b2Body* b = live(state_)) return b->GetAngularDamping();
  return valid() ? state_->def.angularDamping : 0;
}
void Body::setAngularDamping(float d) {
  change(state_, [d](BodyState& s) { s.body->SetAngularDamping(d); });
}

float Body::gravityScale() const {
  if (b2Body* b = live(state_)) return b->GetGravityScale();
  return valid() ? state_->def.gravityScale : 1;
}
void Body::setGravityScale(float g) {
  change(state_, [g](BodyState& s) { s.body->SetGravityScale(g); });
}

float Body::mass() const {
  // There is no fallback to the definition here: mass comes from the fixtures, so a pending body
  // answers 0.
  b2Body* b = live(state_);
  return b ? b->GetMass() : 0;
}

Vec2 Body::linearVelocity() const {
  if (b2Body* b = live(state_)) return toUnits(b->GetLinearVelocity());
  return valid() ? toUnits(state_->def.linearVelocity) : Vec2{};
}
void Body::setLinearVelocity(float vx, float vy) {
  // At 30 units per metre, 60 units per second is stored as 2 metres per second.
  b2Vec2 v = toMetres({vx, vy});
  change(state_, [v](BodyState& s) { s.body->SetLinearVelocity(v); });
}

float Body::angularVelocity() const {
  if (b2Body* b = live(state_)) return radToDeg(b->GetAngularVelocity());
  return valid() ? radToDeg(state_->def.angularVelocity) : 0;
}
void Body::setAngularVelocity(float degPerSec) {
  float w = degToRad(degPerSec);
  change(state_, [w](BodyState& s) { s.body->SetAngularVelocity(w); });
}

void Body::applyLinearImpulse(float ix, float iy) {
  // The final true wakes a sleeping body; without it Box2D would drop the impulse. Bodies that are
  // not dynamic ignore it either way.
  change(state_, [ix, iy](BodyState& s) { s.body->ApplyLinearImpulseToCenter({ix, iy}, true); });
}
void Body::applyLinearImpulse(float ix, float iy, float px, float py) {
  // Only the point is converted to metres. An impulse off the centre of mass changes the spin as
  // well as the velocity.
  b2Vec2 p = toMetres({px, py});
  change(state_, [ix, iy, p](BodyState& s) { s.body->ApplyLinearImpulse({ix, iy}, p, true); });
}
void Body::applyForce(float fx, float fy) {
  // A force changes the velocity through the next step's integration, where an impulse changes it
  // at once.
  change(state_, [fx, fy](BodyState& s) { s.body->ApplyForceToCenter({fx, fy}, true); });
}
void Body::applyForce(float fx, float fy, float px, float py) {
  b2Vec2 p = toMetres({px, py});
  change(state_, [fx, fy, p](BodyState& s) { s.body->ApplyForce({fx, fy}, p, true); });
}
void Body::applyTorque(float t) {
  change(state_, [t](BodyState& s) { s.body->ApplyTorque(t, true); });
}
void Body::applyAngularImpulse(float i) {
  change(state_, [i](BodyState& s) { s.body->ApplyAngularImpulse(i, true); });
}

void Body::remove() {
  if (!valid()) return;
  PhysicsWorld* w = state_->world;
  auto it = w->records.find(state_->raw);
  // The record may already point to a newer body, when addBody replaced this one during a callback
  // and the old one is still waiting to go. Only a record that still holds this state is cleared.
  if (it != w->records.end() && it->second.body == state_) it->second.body.reset();
  std::shared_ptr<BodyState> s = state_;
  // Holds the display object until the destruction has run, so listeners told that contacts ended
  // still get a live object.
  DisplayPtr keep = s->owner.lock();
  w->mutate([w, s, keep] { w->destroyBody(s); });
}

}  // namespace eng
