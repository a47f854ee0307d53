#pragma once
// Something of the house front the hero can use: a picture (a knocker, the tree, a window) or
// an invisible area (the door, the ivy), or a spot that keeps to a moving object (the chained
// bird, the chain's free end). What it does is the scene's (`onUse`); the scene makes its item
// with addInteractiveItem in the order of its table.
#include <functional>
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class HouseItem : public WorldObject {
 public:
  // With a picture at art scale `scale` (empty path: none) at (x, y).
  static std::shared_ptr<HouseItem> create(eng::ParentRef parent, const std::string& picture, float x, float y,
                                           float scale);

  // Keeps to `target`'s position from now on (the target should share this object's origin).
  void keepTo(const eng::DisplayPtr& target);
  // Moves onto the followed object, when there is one.
  void follow();
  void update(double seconds) override;
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;

  eng::ImagePtr picture;
  std::function<bool()> onUse;  // true: used up

 private:
  eng::DisplayWeak target_;
};

}  // namespace tiptoe
