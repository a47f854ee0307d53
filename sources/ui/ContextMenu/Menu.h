#pragma once
// The context bubble: the one small button that floats over the object on offer and shows,
// by an animated icon, which action it offers. A tap does what the action button does: it
// uses the item, and lets go of a held item (a push) when the finger is lifted.
//
// The controls make it once, without a parent; the scene's frame loop tells it every frame
// which item to float over (targetItem), which item a tap uses (item, set only while the
// acting character stands) and which action to show (show). It is an update-mixin object: it
// follows its item, runs its icon and counts its tap guard down only while the game runs.
// It holds every item weakly, so an item whose object went is neither used nor released.
#include <array>
#include <memory>
#include <optional>

#include "render/Factories.h"
#include "sources/base/UpdateController.h"
#include "sources/const/ActionType.h"

namespace tiptoe {

class ContextButton;
class IItem;
class OfferedItem;

class ContextMenu : public eng::Group, public UpdateController {
 public:
  static constexpr float kShownScale = 0.8f, kHiddenScale = 0.001f;
  static constexpr double kPopMs = 300, kFadeMs = 200;
  static constexpr double kTapGuardS = 0.3;
  static constexpr float kShowRise = 20, kFollowRise = 50;

  static std::shared_ptr<ContextMenu> create(eng::ParentRef parent, float x, float y);

  // Indexed by action kind - 1: Use, Push, PickUp, Preview, Climb.
  std::array<std::shared_ptr<ContextButton>, 5> buttons;
  std::weak_ptr<IItem> targetItem;
  std::weak_ptr<eng::DisplayObject> user;  // the character the item is offered to (push arrows face away)
  std::weak_ptr<OfferedItem> item, itemr;
  bool showing = false;
  std::optional<ActionType> activeType;
  double ignoreTime = 0;

  void show(ActionType kind);
  void hide();
  void update(double seconds) override;
  // Goes 50 above the target's object on screen (plus the item's menu offsets); hides when the
  // target or its object is gone. The scene's frame loop calls it after moving its camera, so
  // the bubble ends every frame over the object wherever the per-frame listeners ran.
  void follow();
  void pressed();
  void released();
  void init();

  std::shared_ptr<ContextButton> button(ActionType kind) const;

 private:
  void build();
  std::optional<eng::Vec2> targetPoint() const;
};

}  // namespace tiptoe
