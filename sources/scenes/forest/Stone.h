#pragma once
// The first level's stone: a pushable picture (action PUSH) that slides between two limits
// while the hero pushes it (MovableObject). The scene follows its moves through `moveCallback`.
#include <functional>
#include <memory>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class MovableObject;

class Stone : public WorldObject {
 public:
  static constexpr const char* kPicture = "images/firstForest/kamien.png";
  static constexpr float kRadius = 50;
  static constexpr float kSpeed = 1, kMinX = 60, kMaxX = 250, kLeftSnap = -10, kRightSnap = 10;

  static std::shared_ptr<Stone> create(eng::ParentRef parent, float x, float y, float scale);

  void init(CustomScene& scene) override;
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;
  bool hasRelease() const override { return true; }
  void release() override;
  void update(double seconds) override;

  std::function<void()> moveCallback;  // every frame while the stone moves
  eng::ImagePtr picture;
  std::shared_ptr<MovableObject> slide;
};

}  // namespace tiptoe
