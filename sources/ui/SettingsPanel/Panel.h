#pragma once
// The developer settings panel: the sound, music, keep-awake and console switches of the
// player's settings record, written back whole ("settings.json", applied at once) on every
// change. It sits on the panel stack while it is up. The "Show Console" row is built hidden.
#include <memory>

#include "sources/storage/Settings.h"
#include "sources/ui/DropInMenu/DropInMenu.h"
#include "sources/ui/PanelController/Controller.h"
#include "sources/ui/SettingsPanel/PropertyRow.h"

namespace tiptoe {

class SettingsPanel : public DropInMenu, public PanelController {
 public:
  static std::shared_ptr<SettingsPanel> create(eng::ParentRef parent, float x, float y);
  std::shared_ptr<PropertyRow> soundRow, musicRow, awakeRow, consoleRow;
  std::shared_ptr<TextButton> closeButton;
  Settings settings;  // the record the panel writes back
};

}  // namespace tiptoe
