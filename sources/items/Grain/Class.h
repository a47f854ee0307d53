#pragma once
// A bowl of grain (front sources/items/Grain/Class): the user works at it for half a second,
// then "grain" goes to the inventory and the bowl shows empty. Used once. The full bowl is
// what glows while it is on offer.
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class GrainBowl : public WorldObject {
 public:
  static constexpr const char* kFullPicture = "images/new_kitchen/miska1.png";
  static constexpr const char* kEmptyPicture = "images/new_kitchen/miska2.png";
  static constexpr float kEmptyY = 3;
  static constexpr float kRadius = 50;
  static constexpr double kWorkMs = 500;
  static constexpr const char* kItem = "grain";
  static constexpr const char* kIcon = "images/UI/INV/ZIARNA.png";

  static std::shared_ptr<GrainBowl> create(eng::ParentRef parent, float x, float y, float scale);

  eng::ImagePtr grain;  // the full bowl
  eng::ImagePtr bowl;   // the empty one, hidden until the grain is taken

  void init(CustomScene& scene) override;
  // True once the work has started (the bowl is used once); false for a user that cannot work.
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;
};

}  // namespace tiptoe
