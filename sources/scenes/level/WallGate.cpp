/*
 * Holds back a side wall until the hero no longer overlaps it. enable() tries at once and sets
 * that side's waiting flag on failure, update() retries while the flag is set, and disable()
 * clears it.
 */
#include "sources/scenes/level/WallGate.h"

#include <cmath>

#include "sources/characters/gnome/Gnome.h"
#include "sources/scenes/custom_scene.h"
#include "sources/sharedData.h"

namespace tiptoe {

bool overlapsWall(const eng::DisplayObject& wall, float x, float halfWidth) {
  const float wallHalf = wall.width() * std::fabs(wall.xScale) / 2;
  // The comparison is strict: with a wall 40 wide at x 0 and a half width of 10, a hero at 29
  // overlaps, while one at 30 only touches and is clear.
  return std::fabs(x - wall.x) < wallHalf + halfWidth;
}

bool& WallGate::flag(const std::string& side) { return side == "left" ? left_ : right_; }

bool WallGate::tryEnable(CustomScene& scene, const std::string& side) {
  auto& shared = sharedData();
  const eng::DisplayPtr& wall = side == "left" ? shared.leftWall : shared.rightWall;
  auto hero = shared.gnome;
  // A missing wall or hero cannot overlap, so the call goes straight through.
  if (wall && !wall->removed() && hero && !hero->gone() && overlapsWall(*wall, hero->x, Gnome::kWidth / 2))
    return false;
  scene.enableWall(side);
  return true;
}

void WallGate::enable(CustomScene& scene, const std::string& side) {
  if (side != "left" && side != "right") return;
  flag(side) = !tryEnable(scene, side);
}

void WallGate::disable(CustomScene& scene, const std::string& side) {
  if (side != "left" && side != "right") return;
  flag(side) = false;
  scene.disableWall(side);
}

void WallGate::update(CustomScene& scene) {
  for (const char* side : {"left", "right"})
    if (flag(side) && tryEnable(scene, side)) flag(side) = false;
}

}  // namespace tiptoe
