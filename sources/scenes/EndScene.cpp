/*
 * Plays the ending as a chain of tweens: didShow starts the saucer and fades the view in, the end
 * of that fade starts the zoom-out and the delayed curtain, and the black curtain calls leave. The
 * tweens run on the scene's clock, so a pause holds the whole chain. The picture sits in two
 * nested groups, the outer one for scale and the inner one for the vertical drop.
 */
#include "sources/scenes/EndScene.h"

#include <algorithm>

#include "anim/Tween.h"
#include "core/Log.h"
#include "scene/SceneManager.h"
#include "sources/controls/controls.h"
#include "sources/scenes/MenuCommon.h"
#include "sources/scenes/SceneNames.h"
#include "sources/sharedData.h"

namespace tiptoe::scenes {

// A picture without a positive size gets scale 1 for both, which avoids a division by zero.
EndScene::Zoom EndScene::zoomFor(float visibleW, float visibleH, float pictureW, float pictureH) {
  if (!(pictureW > 0) || !(pictureH > 0)) return {1, 1};
  const float cover = std::max(visibleW / pictureW, visibleH / pictureH);
  // For an 800 x 500 picture on a 600 x 400 screen, cover is max(0.75, 0.8) = 0.8 and start is
  // max(0.8, 400 / 350) = 1.14. The outer max keeps start from falling below cover on wide
  // screens.
  return {cover, std::max(cover, visibleH / (0.7f * pictureH))};
}

void EndScene::onCreate(eng::SceneEvent&) {
  switching = false;
  const auto& m = eng::display();
  const ScreenEdges edge = screenEdges();
  outer_ = eng::newGroup(mainView);
  outer_->x = m.centerX();
  outer_->y = m.centerY();
  inner_ = eng::newGroup(outer_);
  auto night = eng::newImage(inner_, "images/endScene/tlo.jpg");
  night->x = night->y = 0;
  saucer_ = eng::newImage(inner_, "images/endScene/ufo.png");
  saucer_->x = kSaucerX;
  saucer_->y = kSaucerY;

  zoom_ = zoomFor(edge.width, edge.height, night->width(), night->height());
  outer_->xScale = outer_->yScale = zoom_.start;
  inner_->y = kInnerDrop;

  // The curtain belongs to mainView, not to the zoomed groups, so it keeps the size of the screen.
  auto curtain = eng::newRect(mainView, m.centerX(), m.centerY(), edge.width, edge.height);
  curtain->setFillColor(0, 0, 0);
  curtain->alpha = 0;
  curtain->name = "curtain";
  curtain_ = curtain;
}

void EndScene::willShow(eng::SceneEvent&) { sharedData().currentScene = shared_from_this(); }

void EndScene::didShow(eng::SceneEvent&) {
  playGoodbyeMusic();
  controls().hide();
  setShown(sharedData().inventory, false);
  view->alpha = 0;

  eng::TweenOptions fly = eng::TweenOptions::over(kSaucerMs);
  fly.set(eng::TweenProp::x, kSaucerEndX).set(eng::TweenProp::y, kSaucerEndY);
  fly.set(eng::TweenProp::rotation, kSaucerTurn);
  fly.set(eng::TweenProp::xScale, kSaucerEndScale).set(eng::TweenProp::yScale, kSaucerEndScale);
  clock().tween(saucer_, fly);

  eng::TweenOptions in = eng::TweenOptions::over(kFadeInMs);
  in.set(eng::TweenProp::alpha, 1);
  in.owner = mainView;
  in.onComplete = [this](const eng::DisplayPtr&) { startClosingMoves(); };
  clock().tween(view, in);
}

// All delays count from the end of the fade-in. The zoom and the rise run together from 500 to
// 3500 ms, and the curtain closes from 8000 to 8500 ms. The saucer started 300 ms earlier and is
// done at about 6700 ms, before the dark begins.
void EndScene::startClosingMoves() {
  eng::TweenOptions out = eng::TweenOptions::over(kZoomMs, eng::easing::inOutQuad, kZoomDelayMs);
  out.set(eng::TweenProp::xScale, zoom_.cover).set(eng::TweenProp::yScale, zoom_.cover);
  clock().tween(outer_, out);
  eng::TweenOptions up = eng::TweenOptions::over(kZoomMs, eng::easing::inOutQuad, kZoomDelayMs);
  up.set(eng::TweenProp::y, 0);
  clock().tween(inner_, up);

  eng::TweenOptions dark = eng::TweenOptions::over(kCurtainMs, eng::easing::inQuad, kCurtainDelayMs);
  dark.set(eng::TweenProp::alpha, 1);
  dark.owner = mainView;
  dark.onComplete = [this](const eng::DisplayPtr&) { leave(); };
  clock().tween(curtain_, dark);
}

void EndScene::leave() {
  // Only the first call may ask for a scene; a later one would request another change.
  if (left_) return;
  left_ = true;
  // The outro is not part of this edition: the request fails ("no such scene: Outro") and the
  // player goes back to the level menu instead of staying on a black screen.
  if (!eng::composer().gotoScene(names::kOutro)) eng::composer().gotoScene(names::kLevelMenu);
}

std::optional<ResetData> EndScene::getResetData() {
  return ResetData{names::kEndScene, {names::kScene24, names::kEndScene}};
}

}  // namespace tiptoe::scenes
