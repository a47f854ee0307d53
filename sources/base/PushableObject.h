#pragma once
// A world object the hero pushes: its use, release and frame step go to its pushable behaviour
// (MovableObject), which reads the offset and the disabled flag of the object's own item.
//
//   class Stone : public PushableObject {
//     void init(CustomScene& scene) override {
//       makePushable(1, 60, 250, -10, 10);  // before offer: the item takes the push
//       offer(scene, 40);
//     }
//   };
#include <memory>
#include <optional>
#include <string>

#include "sources/base/MovableObject.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class PushableObject : public WorldObject {
 public:
  MovableObject& makePushable(float speed, float minX, float maxX, std::optional<float> leftSnap = std::nullopt,
                              std::optional<float> rightSnap = std::nullopt);
  MovableObject* slide() const { return slide_.get(); }

  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;
  bool hasRelease() const override { return slide_ != nullptr; }
  void release() override;
  void update(double seconds) override;

 private:
  std::shared_ptr<MovableObject> slide_;
};

}  // namespace tiptoe
