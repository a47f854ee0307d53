#pragma once
// The ending (scene "sources/scenes/EndScene"), after the final level: a night picture with a
// flying saucer leaving, a slow zoom-out onto the whole picture, the goodbye music and a fade
// to black. Then it asks for the outro; this edition has none, so the player is led on to the
// level menu rather than left on the black screen.
#include <optional>

#include "render/Factories.h"
#include "sources/scenes/custom_scene.h"

namespace tiptoe::scenes {

class EndScene : public CustomScene {
 public:
  static constexpr float kSaucerX = 230, kSaucerY = -230;
  static constexpr float kSaucerEndX = -200, kSaucerEndY = -700;
  static constexpr double kSaucerMs = 7000, kSaucerTurn = 15, kSaucerEndScale = 0.2;
  static constexpr float kInnerDrop = 30;
  static constexpr double kFadeInMs = 300;
  static constexpr double kZoomDelayMs = 500, kZoomMs = 3000;
  static constexpr double kCurtainDelayMs = 8000, kCurtainMs = 500;

  // The scales of the picture: `cover` fills the visible screen, `start` (zoomed in) also fills
  // it with the picture's lower 70 % alone.
  struct Zoom {
    float cover, start;
  };
  static Zoom zoomFor(float visibleW, float visibleH, float pictureW, float pictureH);

  void onCreate(eng::SceneEvent&) override;
  void willShow(eng::SceneEvent&) override;
  void didShow(eng::SceneEvent&) override;
  std::optional<ResetData> getResetData() override;

  const eng::GroupPtr& outerGroup() const { return outer_; }
  const eng::GroupPtr& innerGroup() const { return inner_; }
  const eng::DisplayPtr& curtain() const { return curtain_; }
  const eng::ImagePtr& saucer() const { return saucer_; }
  Zoom zoom() const { return zoom_; }

 private:
  void startClosingMoves();
  void leave();

  eng::GroupPtr outer_, inner_;
  eng::ImagePtr saucer_;
  eng::DisplayPtr curtain_;
  Zoom zoom_{1, 1};
  bool left_ = false;
};

}  // namespace tiptoe::scenes
