#pragma once
// The closing screen of this edition (scene "sources/scenes/Demo"): a full-screen picture, the
// "demo_end" text and a pulsing store badge that opens the full edition's store page. It has no
// way out of its own: the pause panel leads back to the level menu, and its retry builds the
// screen again.
#include <memory>
#include <optional>

#include "render/Factories.h"
#include "sources/scenes/custom_scene.h"

namespace tiptoe {
class SpriteButton;
}

namespace tiptoe::scenes {

class Demo : public CustomScene {
 public:
  static constexpr float kBadgeScale = 0.25f;
  static constexpr float kBadgeDrop = 100;  // below the content centre
  static constexpr float kTextWidth = 400, kTextTop = 30, kTextSize = 20;

  // The badge group's scale after `seconds` on the screen: 1.0 to 1.1, about every 1.26 s.
  static double badgeScaleAt(double seconds);
  // "images/google/PL.png" or "images/google/EN.png", by the game's language.
  static std::string badgePicture(const std::string& language);

  void onCreate(eng::SceneEvent&) override;
  void didShow(eng::SceneEvent&) override;
  void update(const FrameEvent& frame) override;
  std::optional<ResetData> getResetData() override;

  double buttonTime() const { return buttonTime_; }
  const eng::GroupPtr& badgeGroup() const { return badgeGroup_; }

 private:
  double buttonTime_ = 0;
  eng::GroupPtr badgeGroup_;
  std::shared_ptr<SpriteButton> badge_;
};

}  // namespace tiptoe::scenes
