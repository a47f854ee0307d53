#pragma once
// The squirrel guarding the top left corner of its scene: when the hero climbs there (x < 20,
// y < 140 in the hero's parent), it darts at the point where the hero was, knocks it off its
// climb, and goes home; it cannot attack again before it is home.
#include <memory>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class Squirrel : public WorldObject {
 public:
  static constexpr const char* kPicture = "images/new_scene23/wiewiorka.png";
  static constexpr float kCornerX = 20, kCornerY = 140;
  static constexpr double kDartMs = 250;
  static constexpr float kKnockVx = 100, kKnockVy = -100;

  // The picture is scaled, the group is not; (x, y) is the squirrel's home.
  static std::shared_ptr<Squirrel> create(eng::ParentRef parent, float x, float y, float scale);

  eng::ImagePtr picture;
  float baseX = 0, baseY = 0;
  bool attacking = false;

  void init(CustomScene& scene) override;
  // The guard test, every frame of the scene.
  void update(double seconds) override;
  // Darts at where the hero is now, knocks it off its climb, and goes home (500 ms in all).
  void attack(const std::shared_ptr<eng::DisplayObject>& hero);

 private:
  std::weak_ptr<CustomScene> scene_;
};

}  // namespace tiptoe
