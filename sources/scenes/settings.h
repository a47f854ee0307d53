#pragma once
// The settings scene (scene "sources/scenes/settings"): switch rows for sound effects, music
// and keeping the screen awake, each saved the moment it changes; a row that resets the
// progress after a question; the back arrow to the main menu. It removes itself when hidden.
#include <functional>
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/scenes/custom_scene.h"
#include "sources/storage/Settings.h"
#include "sources/ui/BaseButton/Controller.h"

namespace tiptoe {
class SpriteButton;
class ButtonContainer;
class AlertBox;
}  // namespace tiptoe

namespace tiptoe::scenes {

// One row of the settings: a bar with a translated label and, for a switch, the dot that shows
// while it is on. A click on a switch row toggles it.
class SettingsRow : public eng::Group, public BaseButton {
 public:
  static std::shared_ptr<SettingsRow> create(eng::ParentRef parent, float x, float y, const std::string& labelKey,
                                             float scale, bool isSwitch);
  bool checked = false;
  void toggle() { setState(!checked); }
  void setState(bool state);
  void updateView();
  std::function<void(SettingsRow&, bool)> changeCallback;

  eng::ImagePtr bar, dot;
  eng::TextPtr label;
};

class settings : public CustomScene {
 public:
  void onCreate(eng::SceneEvent& e) override;
  void willShow(eng::SceneEvent& e) override;
  void didHide(eng::SceneEvent& e) override;
  void onDestroy(eng::SceneEvent& e) override;

  // Asks "reset_alert"; yes resets the fifteen levels (and the intro) and opens the main menu.
  void askReset();

  Settings record;
  eng::ImagePtr bg1, bg2;
  std::shared_ptr<SettingsRow> soundFxRow, musicRow, keepAwakeRow, resetRow;
  std::shared_ptr<SpriteButton> backArrow;
  std::shared_ptr<ButtonContainer> buttons;
  std::weak_ptr<AlertBox> alert;
};

}  // namespace tiptoe::scenes
