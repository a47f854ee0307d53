#pragma once
// Two tool swings for scenes to play, each out and back once and then a hook: the broken shovel
// (module sources/items/brokenShovel) and the fishing rod (sources/items/fishingrod). Both are
// mirrored: placed at (x, y) with the scale (-scale, scale).
#include <functional>
#include <memory>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class BrokenShovel : public WorldObject {
 public:
  static constexpr const char* kPicture = "images/new_backyard/lopata.png";
  // The grip's end, where it turns about, as a fraction of the picture's width and height.
  static constexpr float kAnchorX = 16.f / 149.f, kAnchorY = 41.f / 465.f;
  static constexpr float kRestRotation = -200, kSwingRotation = -160;
  static constexpr double kSwingMs = 800;

  static std::shared_ptr<BrokenShovel> create(eng::ParentRef parent, float x, float y, float scale);

  eng::ImagePtr picture;
  std::function<void(BrokenShovel&)> moveEnded;

  // From -200 degrees (whatever the rotation was) to -160 and back, then moveEnded. A move
  // started while one runs replaces it; only the last one ends with the hook.
  void move();
};

}  // namespace tiptoe
