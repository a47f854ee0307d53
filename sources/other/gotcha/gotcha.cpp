/*
 * Stops the play when the hero is caught, then runs three timed steps: the overlay with the
 * enlarged hero, the sound and the restart. start hangs the steps on the scene's clock, and each
 * timer holds the sequence, so the caller need not keep it. The skip button can bring the restart
 * forward; the flag restarted_ then turns the remaining steps into no-ops. Hero and scene are
 * looked up afresh in each step, because either may have gone in between.
 */
#include "sources/other/gotcha/gotcha.h"

#include "anim/Tween.h"
#include "core/Log.h"
#include "sources/base/customAudio.h"
#include "sources/base/customTimer.h"
#include "sources/characters/profesor.h"
#include "sources/controls/controls.h"
#include "sources/other/RateManager.h"
#include "sources/other/gotcha/CatchableHero.h"
#include "sources/scenes/custom_scene.h"
#include "sources/sharedData.h"
#include "sources/ui/Inventory/Inventory.h"
#include "sources/ui/NoiseMeter/Meter.h"
#include "sources/ui/PausePanel/RestartParams.h"
#include "sources/ui/ProfEnter/Panel.h"
#include "sources/ui/SpriteButton/Button.h"

namespace tiptoe {

GotchaSound::GotchaSound(eng::Engine&) : sound(gameAudio().loadSfx(CaughtSequence::kGameOverSound)) {}

// The scene must already be owned by a shared pointer, or the weak link made here is empty. The
// restart parameters are fixed now, so the restart needs nothing from the scene.
CaughtSequence::CaughtSequence(CustomScene& scene, const std::shared_ptr<CatchableHero>& hero,
                               const std::string& startScene, const std::vector<std::string>& scenesToRemove)
    : scene_(scene.weak_from_this()), hero_(hero), params_(tiptoe::restartParams(startScene, scenesToRemove)) {}

std::shared_ptr<CatchableHero> CaughtSequence::shownHero() const {
  auto hero = hero_.lock();
  if (!hero) return nullptr;
  auto display = hero->heroDisplay();
  // The parent is part of the test because showOverlay converts the hero's position through it.
  if (!display || display->removed() || !display->parent()) return nullptr;
  return hero;
}

void CaughtSequence::start() {
  controls().hide();
  if (auto* bar = sharedInventory()) bar->hide();
  if (auto& rating = sharedData().rateContext) rating->fail();

  if (auto hero = shownHero()) {
    if (hero->climbing()) {
      eng::log("endCLimb");
      hero->endClimb(0, 0);
    }
    if (hero->pushing()) hero->cancelPush();
    if (hero->gripping()) hero->endGrip();
    hero->stop();
    hero->setBusy(true);
  }
  if (auto scene = scene_.lock()) scene->switching = true;
  if (auto hero = shownHero()) hero->disableKeyInput();
  if (auto* meter = NoiseMeter::fromShared()) meter->hide2();

  // The scene's own timers: they hold still while the scene is paused.
  auto self = shared_from_this();
  // With the scene gone its clock is gone too, so the tracked timers take over: the overlay step
  // then does nothing, but the sound and the restart still happen.
  auto after = [this](double ms, std::function<void()> step) {
    if (auto scene = scene_.lock()) scene->clock().after(ms, std::move(step));
    else trackedTimers().createTimer(ms, std::move(step));
  };
  after(kSoundMs, [self] { self->playSound(); });
  after(kOverlayMs, [self] { self->showOverlay(); });
  after(kRestartMs, [self] { self->restart(); });
}

void CaughtSequence::showOverlay() {
  if (restarted_) return;
  auto scene = scene_.lock();
  if (!scene) return;
  const auto& m = eng::display();
  auto overlay = ProfEnter::create(scene->view, m.centerX(), m.centerY());
  overlay_ = overlay;
  std::weak_ptr<CaughtSequence> weak = weak_from_this();
  overlay->skipButton->onClick = [weak](BaseButton&) {
    if (auto self = weak.lock()) self->restart();
  };

  // The overlay and its skip button are in place before this test, so the player can skip even
  // when there is no hero to show.
  auto hero = shownHero();
  if (!hero) return;
  hero->enableGotcha();
  hero->makeBodyStatic();
  auto display = hero->heroDisplay();
  // Where the hero stands on screen, in the overlay's space: it stays there, now in front of
  // the curtain.
  const eng::Vec2 onScreen = display->parent()->localToContent({display->x, display->y});
  // Both conversions come before the insert, which changes the parent and with it the space that x
  // and y are measured in.
  const eng::Vec2 inOverlay = overlay->contentToLocal(onScreen);
  overlay->insert(display);
  display->x = inOverlay.x;
  display->y = inOverlay.y;
  // Has to follow the insert: the view groups go into the hero's current parent, which is now the
  // overlay.
  hero->insertSkeleton();

  auto& clock = scene->clock();
  auto move = eng::TweenOptions::over(kZoomMs, eng::easing::inOutCubic);
  zoom_.push_back(clock.tween(display, move.set(eng::TweenProp::x, kZoomX).set(eng::TweenProp::y, kZoomY)));
  if (auto figure = hero->skeletonGroup()) {
    // The views draw at the hero's point inside a group of their own, which scales about its
    // origin; the group moves along so that the figure grows about the hero and stays on it.
    const float endX = figure->x + (1 - kZoomScale) * kZoomX, endY = figure->y + (1 - kZoomScale) * kZoomY;
    // Same duration and easing as the move, so both end together. With the group at 0, 0 the end
    // offsets are (1 - 1.5) * -100 = 50 and (1 - 1.5) * 70 = -35; the target point -100, 70 scales
    // to -150, 105 and the offset brings it back to -100, 70.
    auto grow = eng::TweenOptions::over(kZoomMs, eng::easing::inOutCubic);
    grow.set(eng::TweenProp::xScale, kZoomScale).set(eng::TweenProp::yScale, kZoomScale);
    if (figure->parent() == display->parent()) grow.set(eng::TweenProp::x, endX).set(eng::TweenProp::y, endY);
    zoom_.push_back(clock.tween(figure, grow));
  }
}

void CaughtSequence::playSound() {
  if (restarted_) return;
  channel_ = gameAudio().playSfx(eng::Engine::current().service<GotchaSound>().sound);
}

void CaughtSequence::restart() {
  if (restarted_) return;
  // Set before anything else is torn down, so a call arriving during the restart returns at once.
  restarted_ = true;
  // The restart may drop the last holders of this sequence (the timers, the skip button).
  auto keep = shared_from_this();

  // The tweens act on the hero's display and figure, so they end before the display is removed.
  for (auto& t : zoom_) t.cancel();
  zoom_.clear();
  auto& shared = sharedData();
  if (auto hero = hero_.lock()) {
    auto display = hero->heroDisplay();
    if (display && !display->removed()) display->removeSelf();
  }
  shared.gnome.reset();
  trackedTimers().flushAllTimers();

  eng::SceneOptions go;
  go.time = 0;
  go.params = params_;
  eng::composer().gotoScene(kRestartScene, go);

  controls().show();
  if (auto* bar = sharedInventory()) bar->show();
  // Channel 0 means that no sound was started, as after a skip before the 2000 ms step.
  if (channel_ > 0) gameAudio().stopSfx(channel_);
  channel_ = 0;
}

void preloadGotcha() {
  eng::Engine::current().service<GotchaSound>();
  profesorModule();
}

std::shared_ptr<CaughtSequence> gotcha(CustomScene& scene, const std::shared_ptr<CatchableHero>& hero,
                                       const std::string& startScene, const std::vector<std::string>& scenesToRemove) {
  preloadGotcha();
  // Construction and start are separate because start calls shared_from_this, which works only
  // once a shared pointer owns the object. Each call makes a sequence of its own and counts its
  // own failure, so call it once per capture.
  auto sequence = std::make_shared<CaughtSequence>(scene, hero, startScene, scenesToRemove);
  sequence->start();
  return sequence;
}

}  // namespace tiptoe
