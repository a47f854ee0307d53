#pragma once
// The lamp the hero switches on and off: the switch flips at once, the picture only when the
// 400 ms action ends. It can be used again and again.
#include <memory>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class Lamp : public WorldObject {
 public:
  static constexpr float kRadius = 50;
  static constexpr double kWorkMs = 400;

  static std::shared_ptr<Lamp> create(eng::ParentRef parent, float x, float y, float scale);

  eng::ImagePtr onSprite, offSprite;
  bool enabled = false;

  void init(CustomScene& scene) override;
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;
};

}  // namespace tiptoe
