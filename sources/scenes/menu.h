#pragma once
// The main menu (scene "sources/scenes/menu"): Start, Settings and Rate, and the two logo
// buttons that open the developer's and the partner's web pages. It removes itself when
// hidden, so every visit reads the progress again.
#include <memory>

#include "render/Factories.h"
#include "sources/scenes/custom_scene.h"

namespace tiptoe {
class TextButton2;
class SpriteButton;
class ButtonContainer;
}  // namespace tiptoe

namespace tiptoe::scenes {

class menu : public CustomScene {
 public:
  void onCreate(eng::SceneEvent& e) override;
  void willShow(eng::SceneEvent& e) override;
  void didShow(eng::SceneEvent& e) override;
  void didHide(eng::SceneEvent& e) override;
  void onDestroy(eng::SceneEvent& e) override;

  // Where Start leads: the story intro until it was shown in this launch, else the level menu.
  static const char* startTarget();

  eng::ImagePtr bg1, bg2, logo;
  std::shared_ptr<TextButton2> startButton, settingsButton, rateButton;
  std::shared_ptr<SpriteButton> developerLogo, partnerLogo;
  std::shared_ptr<ButtonContainer> buttons;
};

}  // namespace tiptoe::scenes
