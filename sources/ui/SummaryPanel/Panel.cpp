/*
 * Builds the end-of-level panel and runs it from pop-in to leaving the scene. Showing it pops in
 * the menu, and the callback of that step makes the buttons hop and the stars appear. A button
 * click calls hide with the way out as its callback, which runs after the backdrop has faded and
 * before the panel removes itself. Both ways out drop the hero, change scene and then clear the
 * tweens and tracked timers, so star sounds still waiting are dropped too.
 */
#include "sources/ui/SummaryPanel/Panel.h"

#include "anim/Tween.h"
#include "sources/ui/PanelController/PopTweens.h"
#include "core/Log.h"
#include "scene/SceneManager.h"
#include "sources/base/Translator/Class.h"
#include "sources/base/customAudio.h"
#include "sources/base/customTimer.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/effects/easing/jumping.h"
#include "sources/effects/easing/ui.h"
#include "sources/characters/Base/Character.h"
#include "sources/sharedData.h"
#include "sources/ui/PausePanel/RestartParams.h"

namespace tiptoe {

namespace {


// The star sound, loaded once.
struct StarSound {
  explicit StarSound(eng::Engine&) : sound(gameAudio().loadSfx(SummaryPanel::kStarSound)) {}
  eng::AudioHandle sound;
};

// GL blend factors for the glow.
constexpr uint32_t kSrcColor = 0x0300, kDstAlpha = 0x0304, kOneMinusDstColor = 0x0307, kSrcAlphaSaturate = 0x0308;

// The shared record lets go of the hero as well, so nothing finds the removed figure there later.
// With no hero it does nothing.
void removeHero() {
  auto& shared = sharedData();
  if (shared.gnome) {
    shared.gnome->removeSelf();
    shared.gnome.reset();
  }
}

}  // namespace

// Zero or a negative n lights no star, and n above the number of pictures is cut to it. With n = 3
// the stars start growing at 0, 450 and 900 ms and sound at 200, 650 and 1100 ms.
void StarPanel::showStars(int n) {
  eng::log(std::to_string(n));
  auto& sound = eng::Engine::current().service<StarSound>().sound;
  for (int i = 0; i < n && i < static_cast<int>(stars.size()); ++i) {
    auto& star = stars[static_cast<size_t>(i)];
    star->alpha = 1;
    eng::transition().to(star, eng::TweenOptions::over(300, easing::ui, i * 450.0)
                                   .set(eng::TweenProp::xScale, SummaryPanel::kScale)
                                   .set(eng::TweenProp::yScale, SummaryPanel::kScale));
    // The handle is copied into the timer, so the sound does not depend on the panel still being
    // there.
    trackedTimers().createTimer(200 + i * 450.0, [sound] { gameAudio().playSfx(sound); });
  }
}

std::shared_ptr<SummaryPanel> SummaryPanel::create(eng::ParentRef parent, float x, float y,
                                                   std::vector<std::string> scenes, std::string nextScene) {
  // Asked for here so that the star sound is loaded before the first star needs it.
  eng::Engine::current().service<StarSound>();
  auto p = eng::make<SummaryPanel>(parent.group);
  p->name = "SummaryPanel";
  const auto& m = eng::display();
  p->bg = eng::newRect(p.get(), 0, 0, m.actualContentWidth, m.actualContentHeight);
  p->bg->setFillColor(0, 0, 0, 0.4f);
  // What pops in sits in this group and is scaled as one; the backdrop stays outside it because it
  // must cover the screen throughout and just fades.
  p->menu = eng::newGroup(p.get());
  p->glow = eng::newImage(p->menu, "images/UI/summary/blask.png");
  p->glow->xScale = p->glow->yScale = 0.5f;
  p->glow->y = -65;
  p->glow->material.blend = eng::BlendMode::Custom;
  p->glow->material.factors = {kSrcColor, kDstAlpha, kOneMinusDstColor, kSrcAlphaSaturate};
  p->starPanel = eng::make<StarPanel>(p->menu);
  p->starPanel->y = -65;
  const float starX[3] = {-70, 0, 70}, starY[3] = {10, -10, 10};
  for (int i = 0; i < 3; ++i) {
    auto s = eng::newImage(p->starPanel.get(), "images/UI/summary/" + std::to_string(i + 1) + ".png");
    s->x = starX[i];
    s->y = starY[i];
    s->xScale = s->yScale = 0.001f;
    s->alpha = 0;
    p->starPanel->stars.push_back(s);
  }
  // The title is a picture named after the current language, so a new language needs its own file
  // in this folder.
  p->title = eng::newImage(p->menu, "images/UI/summary/" + translator().getCurrentLanguage() + ".png");
  p->title->xScale = p->title->yScale = 0.35f;
  p->title->y = 5;
  p->menuButton = SpriteButton::create(p->menu, -80, 55, "images/UI/summary/menu.png", kScale);
  p->retryButton = SpriteButton::create(p->menu, 0, 55, "images/UI/summary/retry.png", kScale);
  p->nextButton = SpriteButton::create(p->menu, 80, 55, "images/UI/summary/go.png", kScale);

  // The panel's own controller.
  p->menu->xScale = p->menu->yScale = 0.001f;
  p->menu->alpha = 0;
  p->bg->alpha = 0;
  // Answering true stops touches beside the menu from reaching the level.
  p->bg->touch = [](eng::TouchEvent&) { return true; };
  auto* raw = p.get();
  p->menuButton->onClick = [raw](BaseButton&) { raw->hide({.callback = [raw] { raw->toLevelMenu(); }}); };
  // A level with no scene list passes on an empty start name instead of reading front() of an
  // empty vector.
  p->retryButton->onClick = [raw](BaseButton&) {
    raw->hide({.callback = [raw] { raw->leaveTo(raw->scenes.empty() ? std::string() : raw->scenes.front()); }});
  };
  p->nextButton->onClick = [raw](BaseButton&) { raw->hide({.callback = [raw] { raw->leaveTo(raw->nextScene); }}); };
  p->show = [raw](const PanelArgs& a) { raw->ownShow(a.stars); };
  p->hide = [raw](const PanelArgs& a) { raw->ownHide(a.callback); };
  p->finalize = [] { eng::log("SummaryPanel:Finalize"); };
  p->implementPanel(*p);

  p->x = x;
  p->y = y;
  // The click handlers read these two when they run, not when they are bound, so filling them last
  // is fine.
  p->scenes = std::move(scenes);
  p->nextScene = std::move(nextScene);
  return p;
}

void SummaryPanel::ownShow(int stars) {
  toFront();
  popInPanel(menu, bg, 300, [this, stars](const eng::DisplayPtr&) {
    const std::pair<SpriteButton*, double> hops[] = {
        {menuButton.get(), 50}, {retryButton.get(), 0}, {nextButton.get(), 70}};
    for (const auto& [hopButton, delay] : hops) {
      SpriteButton* button = hopButton;  // a plain variable: lambdas capture no bindings in clang 14
      // A button takes no click while it hops. Counting delay and hop, retry is free after 300 ms,
      // menu after 350 and next after 370.
      button->touchEnabled = false;
      auto hop = eng::TweenOptions::over(300, easing::jumping, delay);
      // Makes the 20 an offset from the button's own y, not a place to go to.
      hop.delta = true;
      hop.set(eng::TweenProp::y, 20);
      hop.onComplete = [button](const eng::DisplayPtr&) { button->touchEnabled = true; };
      eng::transition().to(button->shared_from_this(), hop);
    }
    starPanel->showStars(stars);
  });
}

void SummaryPanel::ownHide(const std::function<void()>& callback) {
  auto& tw = eng::transition();
  // A panel closed during its pop-in would otherwise have two sets of tweens pulling at the same
  // values.
  tw.cancel(menu);
  tw.cancel(bg);
  tw.to(menu, eng::TweenOptions::over(400, eng::easing::inOutQuad)
                  .set(eng::TweenProp::alpha, 0)
                  .set(eng::TweenProp::xScale, 0.001)
                  .set(eng::TweenProp::yScale, 0.001));
  auto o = eng::TweenOptions::over(300, eng::easing::outQuad).set(eng::TweenProp::alpha, 0);
  o.onComplete = [this, callback](const eng::DisplayPtr&) {
    // The callback changes scene and may drop the last other reference to the panel; this one
    // keeps it alive until removeSelf has returned.
    auto keep = shared_from_this();
    if (callback) callback();
    removeSelf();
  };
  tw.to(bg, o);
}

void SummaryPanel::toLevelMenu() {
  removeHero();
  eng::SceneOptions go;
  go.params = enterFromLeft();
  eng::composer().gotoScene(kLevelMenuScene, go);
  eng::transition().cancelAll();
  trackedTimers().flushAllTimers();
}

// Retry and next both pass through the restart scene and differ just in the start scene they put
// in its params.
void SummaryPanel::leaveTo(const std::string& startScene) {
  removeHero();
  sharedData().createNewRateContext();
  eng::SceneOptions go;
  go.time = 0;
  go.params = restartParams(startScene, scenes);
  eng::composer().gotoScene(kRestartScene, go);
  eng::transition().cancelAll();
  trackedTimers().flushAllTimers();
}

}  // namespace tiptoe
