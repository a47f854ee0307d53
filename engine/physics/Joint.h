#pragma once
// Joints between bodies. Anchors are content units in the bodies' shared frame: the jointed
// objects should sit in groups with the same origin (bodies ignore the groups around them).
// A joint handle turns inert when the joint is removed or either body goes.
#include <memory>

#include "core/Math.h"

namespace eng {

struct JointState;

struct PivotOptions {
  bool enableLimit = false;
  float lowerAngle = 0, upperAngle = 0;  // degrees, relative to the pose at creation
  bool enableMotor = false;
  float motorSpeed = 0;     // degrees per second
  float maxMotorTorque = 0;
  bool collideConnected = false;
};

struct PistonOptions {
  bool enableLimit = false;
  float lowerTranslation = 0, upperTranslation = 0;  // content units along the axis
  bool enableMotor = false;
  float motorSpeed = 0;  // content units per second
  float maxMotorForce = 0;
  bool collideConnected = false;
};

class Joint {
 public:
  enum class Kind { None, Pivot, Weld, Pulley, Distance, Rope, Piston };
  Joint() = default;
  explicit Joint(std::shared_ptr<JointState> s) : state_(std::move(s)) {}

  bool valid() const;  // the joint is (or, while queued, will be) in the world
  Kind kind() const;
  bool operator==(const Joint& o) const { return state_ == o.state_; }
  explicit operator bool() const { return valid(); }

  void remove();

  // Where the joint holds each body now, content units in the bodies' frame.
  Vec2 anchorA() const;
  Vec2 anchorB() const;

  // Pivot: angle in degrees and limits; pivot and piston: motor.
  float angle() const;
  void setLimits(float lower, float upper);
  void setLimitEnabled(bool on);
  void setMotorEnabled(bool on);
  void setMotorSpeed(float speed);
  void setMaxMotorTorque(float torque);  // pivot torque or piston force
  // Pulley: current rope lengths in content units.
  float lengthA() const;
  float lengthB() const;
  // Distance and rope: the length held (rope: the longest allowed), content units.
  float length() const;
  void setLength(float length);

  const std::shared_ptr<JointState>& state() const { return state_; }

 private:
  std::shared_ptr<JointState> state_;
};

}  // namespace eng
