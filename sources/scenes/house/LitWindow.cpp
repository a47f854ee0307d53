/*
 * Switches a window between lit and dark by cross-fading two panes, driven by one chain of timers:
 * rand() flips the state and schedules its own next call. update() starts the chain when the hero
 * is away and no timer is held, and cuts a wait short when he is near a lit window. lit_ and prof_
 * change at once, while the pictures catch up through tweens and delays on the scene's clock.
 */
#include "sources/scenes/house/LitWindow.h"

#include "anim/Tween.h"
#include "files/Random.h"
#include "sources/scenes/SceneClock.h"

namespace tiptoe {

namespace {

constexpr float s = 384.0f / 1200.0f;

eng::ImagePtr picture(eng::Group* parent, const char* path, float x, float y) {
  auto p = eng::newImage(parent, path);
  p->xScale = p->yScale = s;
  p->x = x;
  p->y = y;
  return p;
}

}  // namespace

std::shared_ptr<LitWindow> LitWindow::create(eng::ParentRef parent, SceneClock& clock, float cx, float cy) {
  auto w = eng::make<LitWindow>(parent.group, clock, cx);
  w->name = "rightWindow";
  w->window = picture(w.get(), "images/scene3/okno_prawe.png", cx + 245.5f, cy - 107);
  w->litPane = picture(w.get(), "images/scene3/okno_prawe_swiecace.png", cx + 219.1f, cy - 104.2f);
  w->litPane->alpha = 0;
  w->silhouette = picture(w.get(), "images/scene3/sylwetka_profesora.png", cx + 245, cy - 103);
  w->silhouette->isVisible = false;
  w->silhouette->alpha = kSilhouetteAlpha;
  // Later children draw on top, so this pane hides the lit pane and the silhouette until it fades
  // out, and the frame made after it stays above them all.
  w->darkPane = picture(w.get(), "images/scene3/okno_prawe.png", cx + 245.5f, cy - 107);
  w->frame = picture(w.get(), "images/scene3/okno_prawe_ramka.png", cx + 245.5f, cy - 107);
  return w;
}

void LitWindow::fadePanes(float litAlpha) {
  for (const auto& pane : {litPane, darkPane}) {
    // Stops a fade still running on the pane, so that two tweens do not pull its alpha in opposite
    // directions.
    eng::transition().cancel(pane);
    clock_.tween(pane, eng::TweenOptions::over(kFadeMs).set(eng::TweenProp::alpha, pane == litPane ? litAlpha : 1 - litAlpha));
  }
}

void LitWindow::lightOn() {
  fadePanes(1);
  lit_ = true;
}

void LitWindow::lightOff() {
  fadePanes(0);
  lit_ = false;
}

void LitWindow::profOn() {
  silhouette->isVisible = true;
  prof_ = true;
}

void LitWindow::profOff() {
  prof_ = false;
  std::weak_ptr<eng::Image> weak = silhouette;
  std::weak_ptr<LitWindow> self = std::static_pointer_cast<LitWindow>(shared_from_this());
  // The wait is as long as the pane fade, so the silhouette disappears only once the dark pane has
  // covered it.
  clock_.after(kSilhouetteOffMs, [weak, self] {
    auto window = self.lock();
    auto picture = weak.lock();
    // A silhouette that came back meanwhile stays.
    if (window && picture && !window->prof_) picture->isVisible = false;
  });
}

void LitWindow::rand() {
  const int r = eng::random().range(1, 3);
  if (!lit_) {
    if (r == 1 && !heroNear_ && !(doorOpen && doorOpen())) profOn();
    lightOn();
  } else {
    profOff();
    lightOff();
  }
  std::weak_ptr<LitWindow> self = std::static_pointer_cast<LitWindow>(shared_from_this());
  timer_ = clock_.after(eng::random().range(kWaitFromMs, kWaitToMs), [self] {
    if (auto window = self.lock(); window && !window->removed()) window->rand();
  });
}

void LitWindow::disable() {
  if (timer_.valid()) timer_.cancel();
  timer_ = {};
}

void LitWindow::update(float heroX) {
  if (heroX > cx_ + kNearDx) {
    heroNear_ = true;
    if (lit_) {
      // The pending toggle is dropped first, or it would run on as a second chain beside the one
      // rand() schedules. Since lit_ is true here, that call puts the light out.
      disable();
      rand();
    }
  } else {
    heroNear_ = false;
    if (!timer_.valid()) rand();
  }
}

}  // namespace tiptoe
