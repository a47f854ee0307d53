/*
 * Builds the pause panel, runs its entrance and exit, and carries out a level restart. The show
 * and hide wrappers from implementPanel call ownShow and ownHide and keep the panel stack, which
 * onTop and the resume check read. Pausing is announced before the entrance tweens, resuming after
 * the exit tweens. The retry button leads through a question to restartLevel, which clears the
 * running level and then hides the panel.
 */
#include "sources/ui/Inventory/Inventory.h"
#include "sources/ui/NoiseMeter/Meter.h"
#include "sources/ui/PausePanel/Panel.h"

#include "anim/Tween.h"
#include "sources/ui/PanelController/PopTweens.h"
#include "core/Log.h"
#include "scene/SceneManager.h"
#include "sources/base/Translator/Class.h"
#include "sources/base/customTimer.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/effects/easing/ui.h"
#include "sources/other/GameManager.h"
#include "sources/characters/Base/Character.h"
#include "sources/sharedData.h"
#include "sources/ui/SpriteButton/Button.h"
#include "sources/ui/AlertBox/AlertBox.h"
#include "sources/ui/PausePanel/ResetData.h"
#include "sources/ui/PausePanel/RestartParams.h"

namespace tiptoe {

namespace {


// The progress object's settings calls; before the set-up has made it, a fresh one serves.
Settings loadSettings() {
  auto& gm = sharedData().gameManager;
  return gm ? gm->loadSettings() : GameManager{}.loadSettings();
}
void saveSettings(const Settings& s) {
  auto& gm = sharedData().gameManager;
  if (gm) gm->saveSettings(s);
  else GameManager{}.saveSettings(s);
}

}  // namespace

std::shared_ptr<PausePanel> PausePanel::create(eng::ParentRef parent, float x, float y) {
  auto p = eng::make<PausePanel>(parent.group);
  p->name = "PausePanel";
  const auto& m = eng::display();
  p->bg = eng::newRect(p.get(), 0, 0, m.actualContentWidth, m.actualContentHeight);
  p->bg->setFillColor(0, 0, 0, 0.75f);
  p->menu = eng::newGroup(p.get());
  p->pause = eng::newImage(p->menu, "images/UI/pause/PL.png");
  p->pause2 = eng::newImage(p->menu, "images/UI/pause/EN.png");
  for (auto* t : {p->pause.get(), p->pause2.get()}) {
    t->xScale = t->yScale = 0.4f;
    t->y = -90;
  }
  p->continueButton = SpriteButton::create(p->menu, -85, 0, "images/UI/pause/close_icon.png", 0.32f, true);
  p->retryButton = SpriteButton::create(p->menu, 0, 0, "images/UI/summary/retry.png", 0.36f, true);
  p->backButton = SpriteButton::create(p->menu, 85, 0, "images/UI/pause/menu.png", 0.32f, true);
  p->musicCB = ImgChkBox::create(p->menu, -45, 75, "images/UI/pause/muyka.png", "images/UI/pause/muykaoff.png", true, true);
  p->sfxCB = ImgChkBox::create(p->menu, 45, 75, "images/UI/pause/dzwieki.png", "images/UI/pause/dzwiekioff.png", true, true);
  p->musicCB->scale(0.3f);
  p->sfxCB->scale(0.3f);

  // The panel's own controller.
  p->settings = loadSettings();
  p->menu->y = 10;
  // Starts tiny and transparent, the state from which popInPanel grows it and to which popOutPanel
  // returns it.
  p->menu->xScale = p->menu->yScale = 0.001f;
  p->menu->alpha = 0;
  p->bg->alpha = 0;
  p->container = ButtonContainer::create();
  p->container->addButton(p->continueButton);
  p->container->addButton(p->backButton);
  p->bg->touch = [](eng::TouchEvent&) { return true; };
  // The callbacks are stored inside the panel or in parts it owns. A shared pointer captured here
  // would make the panel keep itself alive, so they take a bare one.
  auto* raw = p.get();
  p->continueButton->onClick = [raw](BaseButton&) {
    if (raw->onTop()) raw->hide({});
  };
  p->retryButton->onClick = [raw](BaseButton&) {
    if (raw->onTop()) raw->askRetry();
  };
  p->sfxCB->changeCallback = [raw](ImgChkBox&, bool on) {
    raw->settings.soundFx = on;
    saveSettings(raw->settings);
  };
  p->musicCB->changeCallback = [raw](ImgChkBox&, bool on) {
    raw->settings.music = on;
    saveSettings(raw->settings);
  };
  // The three functions must be set before implementPanel, which throws if one is missing and then
  // wraps them.
  p->show = [raw](const PanelArgs&) { raw->ownShow(); };
  p->hide = [raw](const PanelArgs& a) { raw->ownHide(a.callback); };
  p->finalize = [raw] { raw->container.reset(); };
  p->implementPanel(*p);

  p->x = x;
  p->y = y;
  return p;
}

bool PausePanel::onTop() const {
  // The stack holds PanelController pointers, and that base may sit at another address than the
  // panel itself, so the cast picks the matching part before comparing.
  return panelStack().top().get() == static_cast<const PanelController*>(this);
}

void PausePanel::ownShow() {
  bool polish = translator().getCurrentLanguage() == "PL";
  pause->isVisible = polish;
  pause2->isVisible = !polish;
  // Read again at each show, so the boxes reflect what is stored now and not what create loaded.
  settings = loadSettings();
  if (onScreen) return;
  sfxCB->setState(settings.soundFx, false);
  musicCB->setState(settings.music, false);
  toFront();
  // Before any tween of our own: the listeners pause what runs now, and ours, made next, run.
  eng::runtime().dispatch("pause");

  // The buttons follow once the backdrop's 200 ms fade is done: continue at once, then music,
  // retry, sound and back at delays of 50, 100, 150 and 200.
  popInPanel(menu, bg, 200, [this](const eng::DisplayPtr&) {
    onScreen = true;
    continueButton->show();
    auto& timers = trackedTimers();
    // A timer can outlast the panel. The weak pointer and the removed check turn such a late call
    // into nothing.
    std::weak_ptr<eng::DisplayObject> weak = shared_from_this();
    auto later = [weak](auto fn) {
      return [weak, fn] {
        if (auto s = weak.lock(); s && !s->removed()) fn();
      };
    };
    timers.createTimer(50, later([this] { musicCB->show(); }));
    timers.createTimer(100, later([this] { retryButton->show(); }));
    timers.createTimer(150, later([this] { sfxCB->show(); }));
    timers.createTimer(200, later([this] { backButton->show(); }));
  });
}

void PausePanel::ownHide(const std::function<void()>& callback) {
  onScreen = false;
  // The hide wrapper pops this panel right after ownHide returns, long before this runs at the end
  // of the 400 ms fade, so the stack size no longer counts it.
  popOutPanel(menu, bg, [this, callback](const eng::DisplayPtr&) {
    // The size is taken before the caller's callback runs.
    int open = panelStack().size();
    if (callback) callback();
    // Uses the count from before the callback: if the callback opens a panel on an empty stack,
    // resume is still sent.
    if (open == 0) eng::runtime().dispatch("resume");
    popOut();
  });
}

// Runs after the fade-out, so the buttons are put away unseen and can pop in again at the next
// show.
void PausePanel::popOut() {
  musicCB->hide();
  sfxCB->hide();
  continueButton->hide();
  backButton->hide();
  retryButton->hide();
}

void PausePanel::askRetry() {
  const auto& m = eng::display();
  auto alert = AlertBox::create(nullptr, m.centerX(), m.centerY(), translator().textFor("reset_level_alert"));
  retryAlert = alert;
  alert->callback = [this](AlertBox&, bool ok) {
    if (ok) restartLevel();
  };
  alert->show({});
}

// Works in a fixed order: read the restart data from the scene, drop the hero, go to the restart
// scene, reset the shared interface, and hide the panel last.
void PausePanel::restartLevel() {
  auto& shared = sharedData();
  std::string start = kLevelMenuScene;
  std::vector<std::string> toRemove;
  // With no current scene, or one that is no ResetDataSource, the cast gives null and the level
  // menu stays the start.
  if (auto* source = dynamic_cast<ResetDataSource*>(shared.scene.get())) {
    if (auto data = source->getResetData()) {
      start = data->startScene;
      toRemove = data->scenesToRemove;
    }
  }
  if (shared.gnome) {
    shared.gnome->removeSelf();
    shared.gnome.reset();
  }
  eng::SceneOptions go;
  go.time = 0;
  go.params = restartParams(start, toRemove);
  eng::composer().gotoScene(kRestartScene, go);
  if (auto* inventory = sharedInventory()) inventory->show();
  if (auto* meter = NoiseMeter::fromShared()) {
    // The reset empties the level and re-arms the alarm, so the next attempt does not begin with
    // old noise.
    meter->reset();
    meter->hide();
  }
  shared.createNewRateContext();
  trackedTimers().flushAllTimers();
  // Must come before hide: the exit tweens start there, and cancelling them would lose the
  // completion that sends resume.
  eng::transition().cancelAll();
  hide({});
  if (shared.backButton) shared.backButton->isVisible = true;
}

}  // namespace tiptoe
