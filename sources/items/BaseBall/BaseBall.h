#pragma once
// A planet ball lying in the room ("jowisz", one of the planets of the planets board): used, it
// goes into the inventory at once and the ball is gone with its item.
//
//   auto ball = BaseBall::create(layer, x, y);
//   scene.addObject(ball);
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class BaseBall : public WorldObject {
 public:
  static constexpr const char* kPicture = "images/planety/jowisz.png";
  static constexpr float kScale = 0.07f;
  static constexpr float kRadius = 50;
  static constexpr const char* kItemName = "jowisz";
  static constexpr const char* kItemIcon = "images/UI/INV/pilka.png";

  // The ball at (x, y), inserted into parent when one is given.
  static std::shared_ptr<BaseBall> create(eng::ParentRef parent, float x, float y);

  void init(CustomScene& scene) override;
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;

  eng::ImagePtr ball;
};

}  // namespace tiptoe
