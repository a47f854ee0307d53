/*
 * Builds a drop-in menu of labelled check boxes and ties each box to one flag of a settings record
 * that the panel holds. A tick changes that flag and hands the whole record to the game manager.
 * Show and hide forward to the menu's own drop-in and fly-out.
 */
#include "sources/ui/SettingsPanel/Panel.h"

#include "sources/other/GameManager.h"
#include "sources/sharedData.h"

namespace tiptoe {

namespace {
// Without a game manager the boxes show the default settings, and later ticks change the panel's
// record but save nothing.
Settings readSettings() {
  auto& gm = sharedData().gameManager;
  return gm ? gm->loadSettings() : Settings{};
}
}  // namespace

std::shared_ptr<SettingsPanel> SettingsPanel::create(eng::ParentRef parent, float x, float y) {
  auto p = eng::make<SettingsPanel>(parent.group);
  p->name = "SettingsPanel";
  // The view sets the boxes from the record as it reads it.
  const Settings shown = readSettings();
  p->buildShape(280, 210, -15);
  p->soundRow = PropertyRow::create(p->menu, 0, -90, "SoundFX", shown.soundFx);
  p->musicRow = PropertyRow::create(p->menu, 0, -60, "Music", shown.music);
  p->awakeRow = PropertyRow::create(p->menu, 0, -30, "KeepAwake", shown.keepScreenAwake);
  p->consoleRow = PropertyRow::create(p->menu, 0, 0, "Show Console", shown.showConsole);
  p->consoleRow->isVisible = false;
  p->closeButton = p->addButton(50, "Close");

  // The controller keeps a record of its own and writes it back whole after every change.
  p->settings = readSettings();
  auto* raw = p.get();
  // The member pointer picks the flag: the music row passes &Settings::music, so its box writes
  // settings.music. The panel is captured raw because it owns the rows, and a shared pointer here
  // would keep it alive for ever.
  auto bind = [raw](PropertyRow& row, bool Settings::*flag) {
    row.chkBox->changeCallback = [raw, flag](CheckBox&, bool ticked) {
      raw->settings.*flag = ticked;
      if (auto& gm = sharedData().gameManager) gm->saveSettings(raw->settings);
    };
  };
  bind(*p->soundRow, &Settings::soundFx);
  bind(*p->musicRow, &Settings::music);
  bind(*p->awakeRow, &Settings::keepScreenAwake);
  bind(*p->consoleRow, &Settings::showConsole);
  // hide is looked up at the click, so it may be assigned further down.
  p->closeButton->onClick = [raw](BaseButton&) { raw->hide({}); };

  p->show = [raw](const PanelArgs&) { raw->dropIn(); };
  p->hide = [raw](const PanelArgs&) { raw->flyOut(); };
  p->finalize = [] {};
  p->implementPanel(*p);
  p->x = x;
  p->y = y;
  return p;
}

}  // namespace tiptoe
