#pragma once
// The bin with a microphone in it: the hero rummages for 2 s, the bin shows empty and the
// "microphone" goes to the inventory. Used once.
#include <memory>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class Trash : public WorldObject {
 public:
  static constexpr float kRadius = 50;
  static constexpr double kWorkMs = 2000;
  static constexpr const char* kItem = "microphone";
  static constexpr const char* kIcon = "images/UI/INV/mikrofon.png";

  static std::shared_ptr<Trash> create(eng::ParentRef parent, float x, float y, float scale);

  eng::ImagePtr fullSprite, emptySprite;

  void init(CustomScene& scene) override;
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;
};

}  // namespace tiptoe
