#pragma once
// The interactive item (IItem): the wrapper through which the scene offers a world object to
// the acting character. It holds what the frame loop needs to choose the object (radius,
// offsets, users, disabled, hint priority), the action it offers, the inventory items it asks
// for, the glow while it is on offer and the hint sparkle.
//
// Made only by CustomScene::addInteractiveItem; the scene's list owns it. It holds its object
// weakly: once the object is gone or removed from the display, use and release do nothing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sources/other/SkeletonEffects/Controller.h"
#include "sources/base/WorldObject.h"
#include "sources/const/ActionType.h"
#include "sources/controls/OfferedItem.h"

namespace tiptoe {

class Character;
class CustomScene;
class Shine;

class IItem : public OfferedItem, public std::enable_shared_from_this<IItem> {
 public:
  static constexpr double kDefaultPriority = 999999;
  static constexpr double kDefaultShineIntensity = 1.2;
  static constexpr float kSparkleRadius = 15;
  static constexpr int kSparkleCount = 10;
  static constexpr float kThoughtX = 30, kThoughtY = -55;
  static constexpr float kThoughtScale = 0.224f;
  static constexpr int kThoughtStyle = 2;
  static constexpr double kThinkMs = 2000;
  static constexpr const char* kHeroName = "gnome";

  // The scene's addInteractiveItem makes items; `object` must be set.
  static std::shared_ptr<IItem> create(CustomScene& scene, const WorldObjectPtr& object, float radius,
                                       float offsetX = 0, float offsetY = 0);

  // --- what the frame loop reads ---
  std::weak_ptr<WorldObject> base;
  float radius = 0, offsetX = 0, offsetY = 0;
  std::vector<std::string> users{kHeroName};
  double priority = kDefaultPriority;
  std::optional<RequiredItem> requiredItem;
  std::optional<std::vector<RequiredItem>> requiredItems, requiredOne;
  std::optional<ActionType> actionType;
  bool disabled = false;
  bool hintDisabled = false;
  bool isShining = false;
  std::shared_ptr<Shine> effect;

  // --- options the object's code or the scene sets ---
  bool jumpUseFlag = false;
  eng::GroupPtr groupAvatar;
  std::shared_ptr<SkeletonHighlight> skeletonAvatar;
  std::vector<std::shared_ptr<SkeletonHighlight>> skeletonArrayAvatar;
  std::optional<double> shineIntensity;
  bool horizontalDistance = false;
  bool globalPos = false;
  bool useOffset = false;
  std::optional<float> menuOffsetX, menuOffsetY;

  // --- written by the frame loop each frame the item is on offer ---
  std::string user;
  std::weak_ptr<Character> userObj;

  // OfferedItem: the action button, the jump button and the context bubble.
  void use() override;
  bool hasRelease() const override { return hasRelease_; }
  void release() override;
  bool jumpUse() const override { return jumpUseFlag; }

  void addUser(const std::string& name);
  void removeUser(const std::string& name);
  bool canUse(const std::string& name) const;
  void disableHint() { hintDisabled = true; }
  void setPriority(double p) { priority = p; }
  void enable();
  void disable();

  // The glow: on, its pulse at time t (the frame loop passes five times the clock in
  // seconds), off.
  void shine();
  void updateIntensity(double t);
  void fade();
  // The hint sparkle, moved to the top of the object's group at the object's position.
  void shineEffect();

  // The object, while it is still on display.
  WorldObjectPtr object() const;
  // The current glow strength (0 while not shining); for tests and tools.
  double glowStrength() const { return isShining ? strength_ : 0; }

 private:
  IItem() = default;
  bool checkRequirements(Character& hero);
  void showThought(Character& hero, const std::optional<std::string>& picture);
  void useObject(const WorldObjectPtr& object, const std::string& name, const std::shared_ptr<Character>& who);
  void setExposure(double amount, bool on);
  double peak() const { return shineIntensity.value_or(kDefaultShineIntensity); }

  std::weak_ptr<CustomScene> parentScene_;
  bool hasRelease_ = false;
  double strength_ = 0;
};

using IItemPtr = std::shared_ptr<IItem>;

}  // namespace tiptoe
