#include "sources/ui/minigames/MiniGame.h"

#include "anim/Tween.h"
#include "core/Log.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/sharedData.h"

namespace tiptoe {

namespace {

// The mini-game of the running engine that is open now.
struct OpenMiniGame {
  explicit OpenMiniGame(eng::Engine&) {}
  std::weak_ptr<MiniGame> panel;
};

OpenMiniGame& openSlot() { return eng::Engine::current().service<OpenMiniGame>(); }

}  // namespace

MiniGame::MiniGame() : hero_(std::weak_ptr<ConversationHero>(sharedData().gnome)) {
  // A panel that frees the hero only when its fade-out ends must not leave him held when
  // its opener removes it during the wait or the fade.
  addFinalizeListener([](eng::DisplayObject& panel) { static_cast<MiniGame&>(panel).freeHero(); });
}

std::shared_ptr<MiniGame> MiniGame::openNow() {
  auto panel = openSlot().panel.lock();
  return panel && panel->isOpen() ? panel : nullptr;
}

bool MiniGame::show() {
  if (removed() || hidden || shown_) return false;
  if (auto other = openNow(); other && other.get() != this) {
    eng::log("MiniGame: " + name + " not shown, " + other->name + " is open");
    return false;
  }
  auto self = std::static_pointer_cast<MiniGame>(shared_from_this());
  openSlot().panel = self;
  shown_ = true;
  isVisible = true;
  if (auto hero = hero_.lock()) hero->doSthFE(false);
  onShowing();
  auto o = eng::TweenOptions::over(kFadeMs, style_.linearFades ? eng::Easing{} : eng::easing::outQuad)
               .set(eng::TweenProp::alpha, 1);
  o.onComplete = [](const eng::DisplayPtr& target) { std::static_pointer_cast<MiniGame>(target)->onShown(); };
  eng::transition().to(self, o);
  return true;
}

void MiniGame::hideAfter(double delayMs) {
  if (hidden || removed()) return;
  hidden = true;
  heroOwed_ = true;
  if (!style_.freeHeroWhenFaded) freeHero();
  // A fade-in still running must not bring the parts in after this.
  eng::transition().cancel(this);
  onHiding();
  auto o = eng::TweenOptions::over(kFadeMs, style_.linearFades ? eng::Easing{} : eng::easing::outQuad, delayMs)
               .set(eng::TweenProp::alpha, 0);
  o.onComplete = [](const eng::DisplayPtr& target) { std::static_pointer_cast<MiniGame>(target)->fadedOut(); };
  eng::transition().to(shared_from_this(), o);
}

void MiniGame::freeHero() {
  if (!heroOwed_) return;
  heroOwed_ = false;
  if (auto hero = hero_.lock()) {
    hero->stopDoinSth();
    hero->stop();
  }
}

void MiniGame::fadedOut() {
  // The hook may drop the opener's last reference to the panel.
  auto keep = shared_from_this();
  freeHero();
  onHidden();
  if (removed()) return;
  if (closeCallback) {
    auto hook = closeCallback;
    hook();
  }
  if (removed()) return;
  if (style_.removeWhenHidden) {
    removeSelf();
    return;
  }
  isVisible = false;
  shown_ = false;
  hidden = false;
}

eng::RectPtr MiniGame::makeBackdrop(float alpha, bool takesTouches) {
  const auto& m = eng::display();
  bg = eng::newRect(this, 0, 0, m.actualContentWidth, m.actualContentHeight);
  bg->setFillColor(0, 0, 0, alpha);
  if (takesTouches) bg->touch = [](eng::TouchEvent&) { return true; };
  return bg;
}

}  // namespace tiptoe
