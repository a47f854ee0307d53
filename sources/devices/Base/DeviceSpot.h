#pragma once
// An invisible round spot that offers its owner's action: a hidden circle registered as an
// interactive item, whose use asks the owner's handler (held weakly by whoever sets it).
#include <functional>
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class DeviceSpot : public WorldObject {
 public:
  using Handler = std::function<bool(const std::string& userName, const std::shared_ptr<Character>& user)>;

  // A hidden circle of `radius` at (x, y) in parent, offered within `radius`.
  static std::shared_ptr<DeviceSpot> create(eng::Group* parent, float x, float y, float radius);
  // A shown picture at (x, y) in parent that is itself the usable spot.
  static std::shared_ptr<DeviceSpot> around(eng::Group* parent, const std::string& picturePath, float x, float y,
                                         float radius);

  float radius = 20;
  eng::ImagePtr picture;  // made by around
  Handler onUse;
  // Set on the item when the spot is offered.
  std::function<void(IItem&)> tune;

  void init(CustomScene& scene) override;
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override {
    if (!onUse) return false;
    auto handler = onUse;  // the handler may replace itself
    return handler(userName, user);
  }
};

}  // namespace tiptoe
