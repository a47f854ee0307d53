#pragma once
// Something the hero can use whose action belongs to its owner (a scene or a device): a group
// at (x, y) with an optional picture, offered within `radius` of its position shifted by the
// offsets, that runs `onUse` when used. onUse answers true when the spot is used up (its item
// is then disabled). A spot can keep to a moving display object (a chained bird, a chain's
// free end).
//
//   auto hat = UseSpot::withPicture(room, "images/...", x, y, s, 40);
//   hat->actionType = ActionType::PREVIEW;
//   hat->onUse = [this](auto&, auto&) { openCloseUp(); return false; };
//   scene.addObject(hat);   // offers it
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class UseSpot : public WorldObject {
 public:
  using Action = std::function<bool(const std::string& userName, const std::shared_ptr<Character>& user)>;

  // Nothing drawn: the scene puts in what it likes.
  static std::shared_ptr<UseSpot> create(eng::ParentRef parent, float x, float y, float radius = 50,
                                         float offsetX = 0, float offsetY = 0);
  // With a picture at its origin, scaled, which is also what glows.
  static std::shared_ptr<UseSpot> withPicture(eng::ParentRef parent, const std::string& path, float x, float y,
                                              float scale, float radius = 50, float offsetX = 0, float offsetY = 0);
  // An invisible circle of `radius` at (x, y) that is the spot's extent (a device's trigger).
  static std::shared_ptr<UseSpot> hiddenCircle(eng::ParentRef parent, float x, float y, float radius);

  // Puts a picture at the spot's origin, scaled (not glowing unless made the avatar).
  eng::ImagePtr addPicture(const std::string& path, float scale = 1);
  // Keeps to `target`'s position from now on (the target should share this spot's parent).
  void keepTo(const eng::DisplayPtr& target);

  void init(CustomScene& scene) override;
  void update(double seconds) override;
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;
  std::optional<ActionType> getActionType() const override { return actionTypeOf ? actionTypeOf() : std::nullopt; }

  eng::ImagePtr picture;
  float radius = 50, offsetX = 0, offsetY = 0;
  bool jumpUse = false;  // copied into the item when offered
  Action onUse;          // may replace itself, or remove the spot
  // The icon when it changes with what the hero holds; empty: the item's action type.
  std::function<std::optional<ActionType>()> actionTypeOf;
  // Set on the item when the spot is offered.
  std::function<void(IItem&)> tune;

 private:
  void follow();
  eng::DisplayWeak target_;
};

}  // namespace tiptoe
