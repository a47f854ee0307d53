#pragma once
// Contact events delivered to collision and pre-collision listeners.
//
// The game keeps its own fields (platform ids, half heights, names...) on its display-object
// subclasses; a listener reaches them from `other` with dynamic_cast.
#include <functional>
#include <string>

#include "core/Display.h"

namespace eng {

// The touching pair as the listener sees it; valid only during the callback.
class Contact {
 public:
  // preCollision (and "began"): set false to switch the contact off for this step only; the
  // next step asks again.
  bool isEnabled = true;
  bool isTouching = false;
  // Unit normal pointing from `self` to `other`, and the mean contact point, content units in
  // the bodies' frame. Zero when there is no manifold (sensors, "ended").
  Vec2 normal;
  Vec2 point;
};

struct CollisionEvent {
  std::string name;   // "collision" or "preCollision"
  std::string phase;  // "began" or "ended" for "collision"; empty for "preCollision"
  // The object whose listener runs and the one it touches. For the app-wide listener `self`
  // is the first object of the pair. Both stay valid for the whole callback, also when the
  // contact ends because one of them is being removed.
  DisplayObject* self = nullptr;
  DisplayObject* other = nullptr;
  int selfFixture = 0, otherFixture = 0;  // index in the order given to addBody
  bool selfIsSensor = false, otherIsSensor = false;
  // Content units per second. In "began" these are the velocities from before the solver
  // resolved the impact; in "preCollision" and "ended" the current ones.
  Vec2 selfVelocity, otherVelocity;
  Contact* contact = nullptr;
};

// Answers true when it handled the event; the app-wide listener hears only contacts that no
// local listener handled.
using CollisionListener = std::function<bool(CollisionEvent&)>;

}  // namespace eng
