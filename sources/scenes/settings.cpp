/*
 * Builds the settings menu from the stored record and writes changes straight back. Each switch
 * row is tied to one bool of the record by a member pointer: a click runs toggle(), then
 * setState(), then the row's callback, which updates the record and saves it whole. The reset row
 * and the back arrow bypass that path, as they act on the game state and the current scene.
 * Without a game manager the record keeps its defaults and saving is skipped.
 */
#include "sources/scenes/settings.h"

#include "core/Log.h"
#include "sources/other/GameManager.h"
#include "sources/scenes/MenuCommon.h"
#include "sources/scenes/SceneNames.h"
#include "sources/sharedData.h"
#include "sources/ui/AlertBox/AlertBox.h"
#include "sources/ui/ButtonContainer/Container.h"
#include "sources/ui/SpriteButton/Button.h"

namespace tiptoe::scenes {

std::shared_ptr<SettingsRow> SettingsRow::create(eng::ParentRef parent, float x, float y, const std::string& labelKey,
                                                 float scale, bool isSwitch) {
  auto row = eng::make<SettingsRow>(parent.group);
  row->name = "row " + labelKey;
  // The content is scaled, not the row: the press look scales the row itself about 1.
  auto content = eng::newGroup(row.get());
  content->xScale = content->yScale = scale;
  row->bar = eng::newImage(content, isSwitch ? "images/UI/settings/belka1.png" : "images/UI/settings/belka4.png");
  if (isSwitch) {
    row->dot = eng::newImage(content, "images/UI/settings/kropka.png");
    // The dot and the label's left edge are placed in unscaled units of the content group, so they
    // keep their places on the bar at any scale.
    row->dot->x = 270;
    row->dot->y = -3;
  }
  eng::TextOptions t;
  t.text = text(labelKey);
  t.font = kMenuFont;
  t.fontSize = 45;
  t.align = eng::TextAlign::Left;
  row->label = eng::newText(content, t);
  row->label->anchorX = 0;
  row->label->x = -300;
  row->label->y = -5;
  row->x = x;
  row->y = y;
  row->implementBaseButton(*row);
  // The cast holds because the button passed in is the row itself. A row that is no switch gets no
  // handler here; its creator sets one.
  if (isSwitch) row->onClick = [](BaseButton& b) { static_cast<SettingsRow&>(b).toggle(); };
  row->updateView();
  return row;
}

// The view is updated before the callback, which therefore finds the row in its new state. The
// callback also runs when the state is the same as before.
void SettingsRow::setState(bool state) {
  checked = state;
  updateView();
  if (changeCallback) changeCallback(*this, checked);
}

void SettingsRow::updateView() {
  if (dot) dot->isVisible = checked;
}

void settings::onCreate(eng::SceneEvent&) {
  const auto& m = eng::display();
  const float cx = m.centerX(), cy = m.centerY();
  const ScreenEdges edge = screenEdges();
  addCoverBackgrounds(view, bg1, bg2);

  auto& gm = sharedData().gameManager;
  if (gm) record = gm->loadSettings();
  auto onOff = [](bool b) { return b ? "on" : "off"; };
  eng::log(std::string("settings: soundFx ") + onOff(record.soundFx) + ", music " + onOff(record.music) +
           ", keepScreenAwake " + onOff(record.keepScreenAwake));
  // Falls back to 1200 when the background is missing or has no height, which also keeps the
  // division valid. With a design height of 320 that gives 0.75 * 320 / 1200 = 0.2.
  const float bgHeight = bg1 && bg1->h > 0 ? bg1->h : 1200;
  const float r = 0.75f * sharedData().designResolution.height / bgHeight;

  auto save = [] (const Settings& s) {
    if (auto& g = sharedData().gameManager) g->saveSettings(s);
  };
  // The stored value is written to checked directly, not through setState(), so that showing it
  // never counts as a change to save.
  auto switchRow = [&](const char* key, float dy, bool Settings::*field) {
    auto row = SettingsRow::create(view, cx, cy + dy, key, r, true);
    row->checked = record.*field;
    row->updateView();
    std::string name = key;
    // The row outlives onCreate(), so the field pointer, the save function and the name are
    // captured by value; references to these locals would dangle at the first click.
    row->changeCallback = [this, field, save, name](SettingsRow&, bool on) {
      record.*field = on;
      save(record);
      eng::log("settings: " + name + (on ? " on" : " off"));
    };
    return row;
  };
  soundFxRow = switchRow("sound_fx", -75, &Settings::soundFx);
  musicRow = switchRow("music", -25, &Settings::music);
  keepAwakeRow = switchRow("keep_awake", 25, &Settings::keepScreenAwake);
  resetRow = SettingsRow::create(view, cx, cy + 75, "reset_progress", r, false);
  resetRow->onClick = [this](BaseButton&) { askReset(); };

  backArrow = SpriteButton::create(view, edge.left + 30, edge.bottom - 30, "images/UI/settings/back.png", 0.4f);
  backArrow->onClick = [](BaseButton&) { eng::composer().gotoScene(names::kMenu); };

  buttons = ButtonContainer::create();
  // The rows and the arrow have different types, so each is converted to a BaseButton pointer to
  // fit one list.
  for (std::shared_ptr<BaseButton> b : {std::shared_ptr<BaseButton>(soundFxRow), std::shared_ptr<BaseButton>(musicRow),
                                        std::shared_ptr<BaseButton>(keepAwakeRow), std::shared_ptr<BaseButton>(resetRow),
                                        std::shared_ptr<BaseButton>(backArrow)})
    buttons->addButton(b);
}

// The box is held weakly, so this scene doesn't keep it alive; an expired or removed box counts as
// no open question.
void settings::askReset() {
  if (auto open = alert.lock(); open && !open->removed()) return;  // one question at a time
  const auto& m = eng::display();
  auto box = AlertBox::create(nullptr, m.centerX(), m.centerY(), text("reset_alert"));
  // A "no" changes nothing. On "yes" the levels are reset in memory first and then saved, as the
  // other order would store the old progress.
  box->callback = [](AlertBox& a, bool ok) {
    if (!ok) return;
    if (auto& gm = sharedData().gameManager) {
      gm->initLevels();
      gm->saveState();
    }
    eng::log("progress reset");
    eng::composer().gotoScene(names::kMenu);
    a.isVisible = false;
  };
  alert = box;
  box->show({});
}

void settings::willShow(eng::SceneEvent&) { showBackground(bg1, bg2); }

// With the scene removed, the next visit runs onCreate() again and reads the settings afresh.
void settings::didHide(eng::SceneEvent&) { eng::composer().removeScene(sceneName()); }

void settings::onDestroy(eng::SceneEvent&) { buttons.reset(); }

}  // namespace tiptoe::scenes
