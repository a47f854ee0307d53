#pragma once
// The panel that closes a level: glow, title, one to three stars popping in with a sound each,
// and menu, retry and next. Every button closes the panel and then leaves the scene; the panel
// removes itself when its fade-out ends.
#include <memory>
#include <string>
#include <vector>

#include "render/Factories.h"
#include "sources/ui/PanelController/Controller.h"
#include "sources/ui/SpriteButton/Button.h"

namespace tiptoe {

class StarPanel : public eng::Group {
 public:
  std::vector<eng::ImagePtr> stars;  // left, middle (higher), right
  // Star i grows to full size (i - 1) x 450 ms after the call; its sound plays 200 ms into it.
  void showStars(int n);
};

class SummaryPanel : public eng::Group, public PanelController {
 public:
  const char* panelName() const override { return "summary"; }
  static constexpr float kScale = 0.32f;
  static constexpr const char* kStarSound = "sounds/GemRevealUp.wav";

  static std::shared_ptr<SummaryPanel> create(eng::ParentRef parent, float x, float y, std::vector<std::string> scenes,
                                              std::string nextScene);

  std::vector<std::string> scenes;  // the level's scenes; the first is where it restarts
  std::string nextScene;

  eng::RectPtr bg;
  eng::GroupPtr menu;
  eng::ImagePtr glow, title;
  std::shared_ptr<StarPanel> starPanel;
  std::shared_ptr<SpriteButton> menuButton, retryButton, nextButton;

 private:
  void ownShow(int stars);
  void ownHide(const std::function<void()>& callback);
  void leaveTo(const std::string& startScene);
  void toLevelMenu();
};

}  // namespace tiptoe
