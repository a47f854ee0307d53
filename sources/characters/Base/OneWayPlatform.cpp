/*
 * Settles a single contact between a character and a platform, disabling it when the character
 * should pass and otherwise leaving it to the physics engine.
 */
#include "sources/characters/Base/OneWayPlatform.h"

#include "physics/Contact.h"

namespace tiptoe {

OneWayVerdict applyOneWayRule(eng::CollisionEvent& event, int floorID, float feet, float vy, int passThroughID) {
  OneWayVerdict verdict;
  if (!event.other) return verdict;
  auto* platform = dynamic_cast<OneWayPlatform*>(event.other);
  if (!platform || !platform->pObjectID || *platform->pObjectID == floorID) return verdict;
  const int id = *platform->pObjectID;
  auto passThrough = [&] {
    if (event.contact && !platform->isWall) event.contact->isEnabled = false;
  };
  if (id == passThroughID && !platform->isWall) {
    passThrough();
    return verdict;
  }
  if (platform->rotated) {
    if (platform->disabled) passThrough();
    return verdict;
  }
  // Smaller y is higher: a platform at y 300 with hh 10 has its top at 290, so feet at 289 with vy
  // 0 land, while feet at 295 do not.
  if (feet <= platform->platformTop(*event.other) && vy >= 0) {
    verdict.landed = true;
    verdict.platform = platform;
    verdict.id = id;
    return verdict;
  }
  passThrough();
  return verdict;
}

}  // namespace tiptoe
