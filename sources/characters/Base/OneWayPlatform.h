#pragma once
// One-way platforms: what a body carries so that walking characters stand on it from above and
// pass it from below and from the sides. A display object with a physics body is a platform
// when it derives from OneWayPlatform and has a pObjectID; without one it is solid from every
// side (the side walls).
//
// Characters compare their own y with the platform's y directly (both are body centres), so a
// platform lives in the characters' group (the scene's world layer) or in one with the same
// origin.
#include <functional>
#include <optional>

#include "core/Display.h"

namespace eng {
struct CollisionEvent;
}

namespace tiptoe {

class OneWayPlatform {
 public:
  virtual ~OneWayPlatform() = default;

  std::optional<int> pObjectID;  // from sharedData().getObjectID(), unique among bodies
  std::optional<float> hh;       // half height for the top; else half the object's height
  bool isWall = false;           // never passed through; landing on it still counts
  bool rotated = false;          // tilted: never ground, passed through only while disabled
  bool disabled = false;         // read only together with rotated
  // Called with the platform's object when the hero lands on it from the air.
  std::function<void(eng::DisplayObject&)> onLanding;

  // The platform's top edge in its parent's coordinates.
  float platformTop(const eng::DisplayObject& self) const {
    return self.y - (hh ? *hh : self.height() / 2);
  }
};

// The one-way rule of a walking character's pre-collision contact, shared by the hero and the
// companion animals. `floorID` is the platform stood on (left to the physics engine, which is
// how the character keeps standing on it), `feet` the character's feet in the platform's
// coordinates and `vy` its vertical velocity (negative is upward). Bodies without an id are
// solid. A platform with `passThroughID` (one the character is dropping through) is passed
// unless it is a wall. A tilted board is never ground. Otherwise feet at or above the top while
// not rising is a landing, and anything else passes through (for this step only) unless the
// platform is a wall.
struct OneWayVerdict {
  bool landed = false;
  OneWayPlatform* platform = nullptr;  // set when landed
  int id = -1;
};
OneWayVerdict applyOneWayRule(eng::CollisionEvent& event, int floorID, float feet, float vy, int passThroughID = -1);

}  // namespace tiptoe
