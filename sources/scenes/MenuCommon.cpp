/*
 * Gives the menu scenes shared lookups and small actions that put up with missing game state: with
 * no app or no "Constants" module the music calls do nothing. addCoverBackgrounds only creates and
 * fits the two pictures, so showBackground has to follow it, and be called again when progress
 * changes, to leave just one visible.
 */
#include "sources/scenes/MenuCommon.h"

#include <algorithm>

#include "core/Log.h"
#include "sources/AppDelegate/Class.h"
#include "sources/base/Translator/Class.h"
#include "sources/base/customAudio.h"
#include "sources/const/Const.h"
#include "sources/other/GameManager.h"
#include "sources/sharedData.h"

namespace tiptoe::scenes {

// A new game and a completed one both give false, and so does a missing game manager;
// showBackground then picks the second picture.
bool firstBackgroundShows() {
  auto& gm = sharedData().gameManager;
  if (!gm) return false;
  return gm->level(1).finished && !gm->level(GameManager::kLevelCount).finished;
}

// The origin can differ from zero, so right and bottom add it to the size: an origin of -40 and a
// width of 560 put the right edge at 520.
ScreenEdges screenEdges() {
  const auto& m = eng::display();
  return {m.screenOriginX, m.screenOriginY, m.screenOriginX + m.actualContentWidth,
          m.screenOriginY + m.actualContentHeight, m.actualContentWidth, m.actualContentHeight};
}

void addCoverBackgrounds(const eng::GroupPtr& parent, eng::ImagePtr& first, eng::ImagePtr& second) {
  const auto& m = eng::display();
  first = eng::newImage(parent, "images/UI/menu/tlo.jpg");
  second = eng::newImage(parent, "images/UI/menu/tlo2.jpg");
  // The list holds copies of the pointers, but they lead to the same images.
  for (auto& bg : {first, second}) {
    bg->x = m.centerX();
    bg->y = m.centerY();
    // The floor of 1 avoids dividing by zero for an image without a size.
    float w = std::max(bg->w, 1.0f), h = std::max(bg->h, 1.0f);
    float s = std::max(m.actualContentWidth / w, m.actualContentHeight / h);
    bg->xScale = bg->yScale = s;
  }
}

void showBackground(const eng::ImagePtr& first, const eng::ImagePtr& second) {
  bool one = firstBackgroundShows();
  if (first) first->isVisible = one;
  if (second) second->isVisible = !one;
}

namespace {
// Returns null when the table cannot be reached, which each caller checks. The module is asked for
// only after hasModule confirms it.
const SoundTable* sounds() {
  AppDelegate* app = findAppDelegate();
  if (!app || !app->hasModule("Constants")) return nullptr;
  return &app->getModule<Const>("Constants").Music;
}
}  // namespace

void playMenuMusic() {
  if (auto* s = sounds()) gameAudio().playBgMusic(s->menu);
}

void playIntroMusic() {
  if (auto* s = sounds()) gameAudio().playBgMusic(s->intro);
}

void playGoodbyeMusic() {
  if (auto* s = sounds()) gameAudio().playBgMusic(s->goodbye);
}

void playThemeMusic() {
  if (auto* s = sounds()) gameAudio().playBgMusic(s->theme);
}

void playFictionMusic() {
  if (auto* s = sounds()) gameAudio().playBgMusic(s->fiction);
}

void setShown(const eng::DisplayPtr& obj, bool on) {
  if (obj && !obj->removed()) obj->isVisible = on;
}

std::string text(const std::string& key) { return translator().textFor(key); }

}  // namespace tiptoe::scenes
