#pragma once
// A picture the first level places as a world object (the stone, the stick, the branch): the
// picture at the object's origin, scaled like all level art. What it does when used is the
// scene's: the scene hands it an action (`onUse`); the radius and offsets place its item.
#include <functional>
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class ForestProp : public WorldObject {
 public:
  static std::shared_ptr<ForestProp> create(eng::ParentRef parent, const std::string& picture, float x, float y,
                                            float scale);

  void init(CustomScene& scene) override;
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;

  eng::ImagePtr picture;
  float radius = 50, offsetX = 0, offsetY = 0;
  std::function<bool()> onUse;  // true: used up
};

}  // namespace tiptoe
