#pragma once
// A plain picture of the bird-cage room made usable (the weight on the shelf, the key-cabinet
// door, the nail, the chain end, the cage): the scene hands it its action and, where the icon
// changes with what the hero holds, the question for it. The picture is optional: the chain
// end and the cage bring their own display objects as children.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class RoomProp : public WorldObject {
 public:
  // The prop at (x, y) in parent, with `picture` (empty: none) at its origin, scaled.
  static std::shared_ptr<RoomProp> create(eng::ParentRef parent, const std::string& picture, float x, float y,
                                          float scale);

  void init(CustomScene& scene) override;
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;
  std::optional<ActionType> getActionType() const override { return actionTypeOf ? actionTypeOf() : std::nullopt; }

  eng::ImagePtr picture;
  float radius = 50, offsetX = 0, offsetY = 0;
  // The action: the user's name and the user; true when used up.
  std::function<bool(const std::string&, const std::shared_ptr<Character>&)> onUse;
  std::function<std::optional<ActionType>()> actionTypeOf;
};

}  // namespace tiptoe
