/*
 * Shows two logos in turn and then goes to the menu. The path is show, nextLogo, close, and each
 * step after the first is taken either by a timer or by a touch. The two pending flags tell which
 * timer is running, and whoever takes a step clears its flag first, so no step is taken twice.
 */
#include "sources/scenes/Splash.h"

#include "anim/Tween.h"
#include "core/Log.h"
#include "input/Touch.h"
#include "sources/base/customTimer.h"
#include "sources/effects/easing/ui.h"
#include "sources/scenes/SceneNames.h"

namespace tiptoe::scenes {

Splash::~Splash() { cancelTimers(); }

void Splash::create(eng::SceneEvent&) {
  const auto& m = eng::display();
  const float cx = m.centerX(), cy = m.centerY();
  backdrop = eng::newRect(view, cx, cy, 5000, 5000);
  backdrop->setFillColor(0, 0, 0);
  backdrop->touch = [this](eng::TouchEvent& t) { return onTouch(t); };
  listening_ = true;

  vlm_logo = eng::newImage(view, "images/vellmora-logo.png");
  bkf_logo = eng::newImage(view, "images/brackenfold-logo.png");
  for (auto& logo : {vlm_logo, bkf_logo}) {
    logo->x = cx;
    logo->y = cy;
    logo->xScale = logo->yScale = 0.001f;
  }
  bkf_logo->isVisible = false;
}

void Splash::show(eng::SceneEvent& e) {
  if (e.phase != "did") return;
  eng::log("Splash: entered");
  eng::composer().loadScene(names::kMenu, {{"doNotLoad", true}});

  eng::TweenOptions grow;
  grow.time = kGrowMs;
  grow.delay = kFirstLogoDelayMs;
  grow.easing = &easing::ui;
  grow.set(eng::TweenProp::xScale, kDeveloperScale).set(eng::TweenProp::yScale, kDeveloperScale);
  eng::transition().to(vlm_logo, grow);

  logoPending_ = true;
  // The first logo grows from 100 to 900 ms, which leaves 600 ms at full size before this fires at
  // 1500.
  logoTimer_ = trackedTimers().createTimer(kLogoMs, [this] {
    logoPending_ = false;
    nextLogo();
  });
  logoTimer_.stopWith(view);
}

void Splash::nextLogo() {
  vlm_logo->isVisible = false;
  bkf_logo->isVisible = true;
  eng::TweenOptions grow;
  grow.time = kGrowMs;
  grow.easing = &easing::ui;
  grow.set(eng::TweenProp::xScale, kPartnerScale).set(eng::TweenProp::yScale, kPartnerScale);
  eng::transition().to(bkf_logo, grow);

  closePending_ = true;
  closeTimer_ = trackedTimers().createTimer(kLogoMs, [this] {
    closePending_ = false;
    close();
  });
  closeTimer_.stopWith(view);
}

void Splash::close() { eng::composer().gotoScene(names::kMenu); }

bool Splash::onTouch(eng::TouchEvent& t) {
  if (!listening_) return true;
  if (t.phase != "began") return true;
  // The timer must go before the step is taken by hand, or it would take the same step again
  // later.
  if (logoPending_) {
    logoPending_ = false;
    trackedTimers().destroyTimer(logoTimer_);
    nextLogo();
  } else if (closePending_) {
    closePending_ = false;
    trackedTimers().destroyTimer(closeTimer_);
    // Touches during the change of scene are still swallowed but no longer acted on.
    listening_ = false;
    close();
  }
  return true;
}

void Splash::cancelTimers() {
  // The destructor may run after the engine has gone, when there are no timers left to reach.
  if (!eng::Engine::exists()) return;
  if (logoPending_) trackedTimers().destroyTimer(logoTimer_);
  if (closePending_) trackedTimers().destroyTimer(closeTimer_);
  logoPending_ = closePending_ = false;
}

void Splash::destroy(eng::SceneEvent&) { cancelTimers(); }

}  // namespace tiptoe::scenes
