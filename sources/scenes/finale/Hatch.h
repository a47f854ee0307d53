#pragma once
// The small ship's hatch in level 14: a picture inside the ship's group that the hero uses to
// open the cable panel behind it. Its use only tells the scene (onUse) and answers false, so
// its item stays enabled until the scene disables it.
#include <functional>
#include <memory>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe::scenes {

class Hatch : public WorldObject {
 public:
  static constexpr const char* kPicture = "images/new_scene24/klapka.png";
  static constexpr float kRadius = 50;
  static constexpr double kGlow = 0.5;

  // The hatch at (x, y) in parent, its picture scaled by scale. The item is measured from the
  // hatch's position shifted by (itemDx, itemDy): the ship group's place in the world.
  static std::shared_ptr<Hatch> create(eng::ParentRef parent, float x, float y, float scale, float itemDx,
                                       float itemDy);

  std::function<void()> onUse;
  eng::ImagePtr picture;

  void init(CustomScene& scene) override;
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;

 private:
  float itemDx_ = 0, itemDy_ = 0;
};

}  // namespace tiptoe::scenes
