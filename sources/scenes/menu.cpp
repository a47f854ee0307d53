/*
 * Builds the title screen and leads from it to the game, the settings, the rating page and two web
 * pages. onCreate() makes the pictures and buttons and wires the clicks; didShow() then starts the
 * music, brings in the text buttons one after another and grows the logo. didHide() removes the
 * scene, so the next visit builds it again from onCreate().
 */
#include "sources/scenes/menu.h"

#include "anim/Tween.h"
#include "device/Device.h"
#include "sources/base/customTimer.h"
#include "sources/config/Links.h"
#include "sources/const/WebPages.h"
#include "sources/effects/easing/ui.h"
#include "sources/other/GameManager.h"
#include "sources/scenes/MenuCommon.h"
#include "sources/scenes/SceneNames.h"
#include "sources/sharedData.h"
#include "sources/ui/ButtonContainer/Container.h"
#include "sources/ui/SpriteButton/Button.h"
#include "sources/ui/TextButton2/Button.h"

namespace tiptoe::scenes {

const char* menu::startTarget() {
  auto& gm = sharedData().gameManager;
  // With no game manager there is no record of the intro, so it plays.
  return gm && gm->introShown ? names::kLevelMenu : names::kIntro;
}

void menu::onCreate(eng::SceneEvent&) {
  auto& gm = sharedData().gameManager;
  if (gm) {
    // The intro flag belongs to this launch (cleared at start, set by the intro): the file's may
    // be an older launch's when the launch's save did not go through.
    const bool introShown = gm->introShown;
    gm->loadState();
    gm->introShown = introShown;
  }
  const auto& m = eng::display();
  const float cx = m.centerX(), cy = m.centerY();
  const ScreenEdges edge = screenEdges();

  // The backgrounds take the size of the screen edges rather than the content area, so they also
  // fill what lies outside it.
  bg1 = eng::newImageRect(view, "images/UI/menu/tlo.jpg", edge.width, edge.height);
  bg2 = eng::newImageRect(view, "images/UI/menu/tlo2.jpg", edge.width, edge.height);
  for (auto& bg : {bg1, bg2}) {
    bg->x = cx;
    bg->y = cy;
  }
  logo = eng::newImage(view, "images/UI/menu/logo3.png");
  logo->x = cx;
  logo->y = cy - 50;
  // Zero scale keeps the logo unseen until the tween in didShow() grows it to 0.3.
  logo->xScale = logo->yScale = 0;

  auto textButton = [&](const char* key, float size, float dy) {
    TextButton2Options o;
    o.key = key;
    o.font = kMenuFont;
    o.fontSize = size;
    return TextButton2::create(view, cx, cy + dy, o, true);
  };
  startButton = textButton("start", 30, 55);
  settingsButton = textButton("settings", 20, 98);
  rateButton = textButton("_rate", 20, 135);
  // The target is worked out at the click, not when the button is built, so it follows the intro
  // flag as it stands then.
  startButton->onClick = [](BaseButton&) { eng::composer().gotoScene(startTarget()); };
  settingsButton->onClick = [](BaseButton&) { eng::composer().gotoScene(names::kSettings); };
  rateButton->onClick = [](BaseButton&) { LinkSettings::rateThisEdition(); };
  buttons = ButtonContainer::create();
  buttons->addButton(startButton);
  buttons->addButton(settingsButton);
  buttons->addButton(rateButton);

  // Both logos are placed from the screen edges, so they keep to the upper corners whatever the
  // screen's shape.
  developerLogo = SpriteButton::create(view, edge.left + 30, edge.top + 45, "images/vellmora_white_logo.png", 0.1f);
  partnerLogo = SpriteButton::create(view, edge.right - 30, edge.top + 45, "images/brackenfold-logo.png", 0.1f);
  developerLogo->onClick = [](BaseButton&) { eng::device().openUrl(WebPage::fromSettings().Vellmora); };
  partnerLogo->onClick = [](BaseButton&) { eng::device().openUrl(WebPage::fromSettings().Brackenfold); };
}

void menu::willShow(eng::SceneEvent&) { showBackground(bg1, bg2); }

void menu::didShow(eng::SceneEvent&) {
  setShown(sharedData().backButton, false);
  playMenuMusic();
  auto popIn = [](const std::shared_ptr<TextButton2>& b, double ms) {
    // The timer may fire after the menu has been left, so it holds the button weakly and skips one
    // that is gone or removed.
    std::weak_ptr<TextButton2> weak = b;
    trackedTimers().createTimer(ms, [weak] {
      if (auto button = weak.lock(); button && !button->removed()) button->show();
    });
  };
  // The delays run start, rate, settings, so the lowest button appears before the middle one.
  popIn(startButton, 100);
  popIn(rateButton, 150);
  popIn(settingsButton, 200);
  eng::TweenOptions grow;
  grow.time = 600;
  grow.easing = &easing::ui;
  grow.set(eng::TweenProp::xScale, 0.3).set(eng::TweenProp::yScale, 0.3);
  eng::transition().to(logo, grow);
}

void menu::didHide(eng::SceneEvent&) { eng::composer().removeScene(sceneName()); }

void menu::onDestroy(eng::SceneEvent&) { buttons.reset(); }

}  // namespace tiptoe::scenes
