/*
 * Implements the joint handle on a shared JointState, with setters and remove() passed to the
 * world's mutate() so that none of them touches Box2D during a step. Each accessor checks the
 * Box2D joint type before its cast, so a call that does not suit the joint does nothing or answers
 * 0. Angles are degrees and lengths content units outside, radians and metres inside.
 */
#include "physics/Joint.h"

#include <algorithm>

#include "physics/PhysicsWorld.h"

namespace eng {
namespace {

template <class F>
void change(const std::shared_ptr<JointState>& s, F f) {
  if (!s || !s->world || s->removed) return;
  s->world->mutate([s, f] {
    // Looked up when the closure runs, so a setter queued after the joint's own creation finds it.
    if (s->joint) f(s->joint);
  });
}

b2Joint* live(const std::shared_ptr<JointState>& s) { return s && !s->removed ? s->joint : nullptr; }

}  // namespace

bool Joint::valid() const { return state_ && state_->world && !state_->removed && (state_->joint || state_->pending); }

// Not tied to valid(): a removed joint still tells its kind.
Joint::Kind Joint::kind() const { return state_ ? state_->kind : Kind::None; }

void Joint::remove() {
  if (!valid()) return;
  std::shared_ptr<JointState> s = state_;
  PhysicsWorld* w = s->world;
  // All the bookkeeping waits inside the closure, since Box2D cannot destroy a joint while it
  // steps. Until it runs, the handle still counts as valid.
  w->mutate([w, s] {
    s->removed = true;
    s->pending = false;
    if (s->joint && w->world) w->world->DestroyJoint(s->joint);
    s->joint = nullptr;
    // Dropping the list's reference leaves the state to the handles that still share it, which see
    // removed and answer defaults.
    w->joints.erase(std::remove(w->joints.begin(), w->joints.end(), s), w->joints.end());
  });
}

float Joint::angle() const {
  b2Joint* j = live(state_);
  return j && j->GetType() == e_revoluteJoint ? radToDeg(static_cast<b2RevoluteJoint*>(j)->GetJointAngle()) : 0;
}

void Joint::setLimits(float lower, float upper) {
  change(state_, [lower, upper](b2Joint* j) {
    // Box2D requires lower <= upper, so the two are sorted first: setLimits(45, -45) gives -45 to
    // 45 degrees. For a piston the limits are lengths, so 60 units become 2 metres.
    if (j->GetType() == e_revoluteJoint)
      static_cast<b2RevoluteJoint*>(j)->SetLimits(degToRad(std::min(lower, upper)), degToRad(std::max(lower, upper)));
    else if (j->GetType() == e_prismaticJoint)
      static_cast<b2PrismaticJoint*>(j)->SetLimits(std::min(lower, upper) / kUnits, std::max(lower, upper) / kUnits);
  });
}

void Joint::setLimitEnabled(bool on) {
  change(state_, [on](b2Joint* j) {
    if (j->GetType() == e_revoluteJoint) static_cast<b2RevoluteJoint*>(j)->EnableLimit(on);
    else if (j->GetType() == e_prismaticJoint) static_cast<b2PrismaticJoint*>(j)->EnableLimit(on);
  });
}

void Joint::setMotorEnabled(bool on) {
  change(state_, [on](b2Joint* j) {
    if (j->GetType() == e_revoluteJoint) static_cast<b2RevoluteJoint*>(j)->EnableMotor(on);
    else if (j->GetType() == e_prismaticJoint) static_cast<b2PrismaticJoint*>(j)->EnableMotor(on);
  });
}

void Joint::setMotorSpeed(float speed) {
  change(state_, [speed](b2Joint* j) {
    if (j->GetType() == e_revoluteJoint) static_cast<b2RevoluteJoint*>(j)->SetMotorSpeed(degToRad(speed));
    else if (j->GetType() == e_prismaticJoint) static_cast<b2PrismaticJoint*>(j)->SetMotorSpeed(speed / kUnits);
  });
}

void Joint::setMaxMotorTorque(float torque) {
  change(state_, [torque](b2Joint* j) {
    // A piston takes this value as a force. Neither value is converted.
    if (j->GetType() == e_revoluteJoint) static_cast<b2RevoluteJoint*>(j)->SetMaxMotorTorque(torque);
    else if (j->GetType() == e_prismaticJoint) static_cast<b2PrismaticJoint*>(j)->SetMaxMotorForce(torque);
  });
}

Vec2 Joint::anchorA() const {
  b2Joint* j = live(state_);
  return j ? toUnits(j->GetAnchorA()) : Vec2{};
}

Vec2 Joint::anchorB() const {
  b2Joint* j = live(state_);
  return j ? toUnits(j->GetAnchorB()) : Vec2{};
}

float Joint::lengthA() const {
  b2Joint* j = live(state_);
  return j && j->GetType() == e_pulleyJoint ? static_cast<b2PulleyJoint*>(j)->GetCurrentLengthA() * kUnits : 0;
}

float Joint::lengthB() const {
  b2Joint* j = live(state_);
  return j && j->GetType() == e_pulleyJoint ? static_cast<b2PulleyJoint*>(j)->GetCurrentLengthB() * kUnits : 0;
}

float Joint::length() const {
  b2Joint* j = live(state_);
  if (!j || j->GetType() != e_distanceJoint) return 0;
  auto* d = static_cast<b2DistanceJoint*>(j);
  // A rope holds its bodies only at the longest distance, so that is the length it reports.
  return (state_->kind == Kind::Rope ? d->GetMaxLength() : d->GetLength()) * kUnits;
}

void Joint::setLength(float length) {
  // Rope and distance joints are both b2DistanceJoint, so the closure needs the kind to tell them
  // apart.
  Kind k = kind();
  change(state_, [length, k](b2Joint* j) {
    if (j->GetType() != e_distanceJoint) return;
    auto* d = static_cast<b2DistanceJoint*>(j);
    float m = length / kUnits;
    if (k == Kind::Rope) {
      d->SetLength(m);
      d->SetMaxLength(m);
    } else {
      d->SetLength(m);
      if (d->GetStiffness() == 0) {  // rigid: both limits at the length (min first, so max can move)
        // Box2D keeps max from going below min. Shortening from 90 to 60 units with min still at 3
        // metres would leave max at 3 instead of 2.
        d->SetMinLength(0);
        d->SetMaxLength(m);
        d->SetMinLength(m);
      }
    }
  });
}

}  // namespace eng
