#pragma once
// A handle to one physics body. Handles are cheap to copy and compare by identity. A default
// handle, or one whose body was removed (with its display object, by remove(), or when physics
// stops), is inert: setters do nothing and getters answer defaults.
//
// Calls made inside a contact callback, while the world steps, are queued and carried out right
// after the step in the order they were made; getters always read the live state.
#include <memory>

#include "core/Math.h"
#include "physics/Fixture.h"

namespace eng {

class DisplayObject;
struct BodyState;

class Body {
 public:
  Body() = default;
  explicit Body(std::shared_ptr<BodyState> s) : state_(std::move(s)) {}

  bool valid() const;  // a body is (or, while queued, will be) in the world
  DisplayObject* object() const;
  bool operator==(const Body& o) const { return state_ == o.state_; }
  explicit operator bool() const { return valid(); }

  BodyType type() const;
  void setType(BodyType type);  // contacts end at once ("ended")
  bool isEnabled() const;
  void setEnabled(bool on);     // switching off ends its contacts at once
  // Whole-body sensor switch: on turns every fixture into a sensor; off gives each fixture
  // back the sensor flag it was made with.
  bool isSensor() const;
  void setSensor(bool on);
  bool isFixedRotation() const;
  void setFixedRotation(bool on);
  bool isSleepingAllowed() const;
  void setSleepingAllowed(bool on);
  bool isAwake() const;
  void setAwake(bool on);
  bool isBullet() const;
  void setBullet(bool on);
  float linearDamping() const;
  void setLinearDamping(float d);
  float angularDamping() const;
  void setAngularDamping(float d);
  float gravityScale() const;
  void setGravityScale(float s);
  float mass() const;  // kilograms (area in square metres times density)

  Vec2 linearVelocity() const;  // content units per second
  void setLinearVelocity(float vx, float vy);
  float angularVelocity() const;  // degrees per second, clockwise
  void setAngularVelocity(float degPerSec);

  // Impulses, forces and torques are passed as given; points are content units in the
  // body's frame. Without a point they act at the centre of mass.
  void applyLinearImpulse(float ix, float iy);
  void applyLinearImpulse(float ix, float iy, float px, float py);
  void applyForce(float fx, float fy);
  void applyForce(float fx, float fy, float px, float py);
  void applyTorque(float t);
  void applyAngularImpulse(float i);

  void remove();  // ends its contacts ("ended") and makes joints on it inert

  const std::shared_ptr<BodyState>& state() const { return state_; }

 private:
  std::shared_ptr<BodyState> state_;
};

}  // namespace eng
