#include "sources/other/gotcha/gotcha.h"

#include "anim/Tween.h"
#include "core/Log.h"
#include "sources/base/customAudio.h"
#include "sources/base/customTimer.h"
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

CaughtSequence::CaughtSequence(CustomScene& scene, const std::shared_ptr<CatchableHero>& hero,
                               const std::string& startScene, const std::vector<std::string>& scenesToRemove)
    : hero_(hero), params_(tiptoe::restartParams(startScene, scenesToRemove)) {
  if (auto managed = eng::composer().getScene(scene.sceneName()); managed.get() == &scene) {
    scene_ = managed;
    scenePtr_ = &scene;
  }
}

std::shared_ptr<CatchableHero> CaughtSequence::shownHero() const {
  auto hero = hero_.lock();
  if (!hero) return nullptr;
  auto display = hero->heroDisplay();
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
  if (!scene_.expired()) scenePtr_->switching = true;
  if (auto hero = shownHero()) hero->disableKeyInput();
  if (auto* meter = NoiseMeter::fromShared()) meter->hide2();

  auto self = shared_from_this();
  auto& timers = trackedTimers();
  timers.createTimer(kSoundMs, [self] { self->playSound(); });
  timers.createTimer(kOverlayMs, [self] { self->showOverlay(); });
  timers.createTimer(kRestartMs, [self] { self->restart(); });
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

  auto hero = shownHero();
  if (!hero) return;
  hero->enableGotcha();
  hero->makeBodyStatic();
  auto display = hero->heroDisplay();
  // Where the hero stands on screen, in the overlay's space: it stays there, now in front of
  // the curtain.
  const eng::Vec2 onScreen = display->parent()->localToContent({display->x, display->y});
  const eng::Vec2 inOverlay = overlay->contentToLocal(onScreen);
  overlay->insert(display);
  display->x = inOverlay.x;
  display->y = inOverlay.y;
  hero->insertSkeleton();

  auto& tw = eng::transition();
  auto move = eng::TweenOptions::over(kZoomMs, eng::easing::inOutCubic);
  move.tag = kZoomTag;
  tw.to(display, move.set(eng::TweenProp::x, kZoomX).set(eng::TweenProp::y, kZoomY));
  if (auto figure = hero->skeleton()) {
    auto zoom = eng::TweenOptions::over(kZoomMs, eng::easing::inOutCubic);
    zoom.tag = kZoomTag;
    tw.to(figure, zoom.set(eng::TweenProp::xScale, kZoomScale).set(eng::TweenProp::yScale, kZoomScale));
  }
}

void CaughtSequence::playSound() {
  if (restarted_) return;
  channel_ = gameAudio().playSfx(eng::Engine::current().service<GotchaSound>().sound);
}

void CaughtSequence::restart() {
  if (restarted_) return;
  restarted_ = true;
  // The restart may drop the last holders of this sequence (the timers, the skip button).
  auto keep = shared_from_this();

  eng::transition().cancelTag(kZoomTag);
  auto& shared = sharedData();
  if (auto hero = shownHero()) hero->heroDisplay()->removeSelf();
  shared.gnome.reset();
  trackedTimers().flushAllTimers();

  eng::SceneOptions go;
  go.time = 0;
  go.params = params_;
  eng::composer().gotoScene(kRestartScene, go);

  controls().show();
  if (auto* bar = sharedInventory()) bar->show();
  if (channel_ > 0) gameAudio().stopSfx(channel_);
  channel_ = 0;
}

std::shared_ptr<CaughtSequence> gotcha(CustomScene& scene, const std::shared_ptr<CatchableHero>& hero,
                                       const std::string& startScene, const std::vector<std::string>& scenesToRemove) {
  eng::Engine::current().service<GotchaSound>();
  auto sequence = std::make_shared<CaughtSequence>(scene, hero, startScene, scenesToRemove);
  sequence->start();
  return sequence;
}

}  // namespace tiptoe
