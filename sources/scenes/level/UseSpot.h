#pragma once
// Something in a room the hero can use, whose action is the scene's: a group (with whatever
// pictures the scene puts in it) that offers an interactive item within `radius` of its
// position shifted by the offsets, and runs `onUse` when used. onUse answers true when the
// spot is used up (its item is then disabled).
//
//   auto hat = UseSpot::create(room, x, y, 40);
//   hat->picture = eng::newImage(hat.get(), "images/...");
//   hat->actionType = ActionType::PREVIEW;
//   hat->onUse = [this] { openCloseUp(); return false; };
//   scene.addObject(hat);
#include <functional>
#include <memory>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class UseSpot : public WorldObject {
 public:
  static std::shared_ptr<UseSpot> create(eng::ParentRef parent, float x, float y, float radius, float offsetX = 0,
                                         float offsetY = 0);
  // The same with a picture at the spot's origin, scaled, which is also what glows.
  static std::shared_ptr<UseSpot> withPicture(eng::ParentRef parent, const std::string& path, float x, float y,
                                              float scale, float radius, float offsetX = 0, float offsetY = 0);

  void init(CustomScene& scene) override;
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;

  eng::ImagePtr picture;
  float radius = 50, offsetX = 0, offsetY = 0;
  bool jumpUse = false;          // copied into the item at init
  std::function<bool()> onUse;   // true: used up
};

}  // namespace tiptoe
