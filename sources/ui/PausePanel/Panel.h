#pragma once
// The in-game pause panel, made once at start and kept for the run. It is the only sender of
// the app-wide "pause" (before its own tweens start) and "resume" (when its fade-out ends and no
// panel is left open). Continue, retry after a question, back (wired by the application) and the
// two sound switches, which save the settings at once.
#include <memory>

#include "render/Factories.h"
#include "sources/storage/Settings.h"
#include "sources/ui/ButtonContainer/Container.h"
#include "sources/ui/ImgChkBox/CheckBox.h"
#include "sources/ui/PanelController/Controller.h"
#include "sources/ui/SpriteButton/Button.h"

namespace tiptoe {

class AlertBox;

class PausePanel : public eng::Group, public PanelController {
 public:
  const char* panelName() const override { return "pause"; }
  static std::shared_ptr<PausePanel> create(eng::ParentRef parent, float x, float y);

  eng::RectPtr bg;
  eng::GroupPtr menu;
  eng::ImagePtr pause, pause2;  // Polish and English titles
  std::shared_ptr<SpriteButton> continueButton, retryButton, backButton;
  std::shared_ptr<ImgChkBox> musicCB, sfxCB;
  std::shared_ptr<ButtonContainer> container;
  bool onScreen = false;
  Settings settings;

  // The retry question's yes: restart the level (or go to the level menu) through the restart
  // scene.
  void restartLevel();
  std::shared_ptr<AlertBox> retryAlert;  // the last question asked, for tests
  // Whether the panel is the top one: its buttons act only then, so a finger held on one while
  // another opens a question over the panel does nothing when it lifts.
  bool onTop() const;

 private:
  void ownShow();
  void ownHide(const std::function<void()>& callback);
  void askRetry();
  void popOut();
};

}  // namespace tiptoe
