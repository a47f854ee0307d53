#pragma once
// What every mini-game panel keeps: a full-screen panel laid over the running level, made
// without a parent at the content centre, that holds the hero still while it is open and
// reports its outcome only through the hooks its opener assigns.
//
//   auto lock = CombinationLock::create(nullptr, cx, cy);
//   lock->successCallback = [](MiniGame&) { ... };
//   lock->show();
//
// show fades the panel in and puts the hero into its busy pose; hide frees the hero at once,
// fades the panel out and then runs closeCallback and removes the panel (or, for a panel kept
// for later use, leaves it invisible, so it takes no touches). Only the first hide counts. A
// panel may wait before its fade and free the hero only when the fade ends (its Style); a
// panel removed meanwhile frees him then.
//
// One mini-game is open at a time: while one is open (shown and not yet hiding), showing
// another does nothing and answers false. Two open panels would both hold the hero, and the
// first to close would free him under the second.
//
// The panel's own frame work (update) is the update mixin's: it stops while the game is
// paused, and its fades are ordinary tweens, which the scene pauses with the game.
#include <functional>
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/base/UpdateController.h"

namespace tiptoe {

class ConversationHero;

class MiniGame : public eng::Group, public UpdateController {
 public:
  static constexpr double kFadeMs = 300;
  static constexpr float kBackdropAlpha = 0.8f;

  // --- hooks, called only when set ---
  std::function<void(MiniGame&)> successCallback;
  std::function<void(MiniGame&)> failureCallback;
  std::function<void(MiniGame&)> openCallback;
  std::function<void(MiniGame&, bool)> resultCallback;
  // After the fade-out, just before the panel removes itself.
  std::function<void()> closeCallback;

  eng::RectPtr bg;  // the backdrop, where the panel has one
  bool hidden = false;

  // Fades in and holds the hero; false (and nothing happens) when the panel is hiding or gone,
  // already open, or another mini-game is open.
  bool show();
  // Frees the hero and fades out (both as the panel's style says: after a wait, the hero freed
  // when the fade ends); a second call does nothing.
  void hide() { hideAfter(style_.hideDelayMs); }

  // Shown and not yet hiding.
  bool isOpen() const { return shown_ && !hidden && !removed(); }
  // The mini-game open now, or null.
  static std::shared_ptr<MiniGame> openNow();

  // The character held still while the panel is open (the shared hero when the panel is made).
  void holdHero(std::weak_ptr<ConversationHero> hero) { hero_ = std::move(hero); }

 protected:
  struct Style {
    bool linearFades = false;      // the class-built panels fade linearly
    bool removeWhenHidden = true;  // otherwise kept, invisible, for the next show
    double hideDelayMs = 0;        // the fade-out waits this long after hide
    bool freeHeroWhenFaded = false;  // otherwise the hero is freed as hide begins
  };
  MiniGame();
  void setStyle(Style style) { style_ = style; }

  // A black rectangle over the whole visible screen, centred on the panel; it passes touches
  // to what lies below unless `takesTouches`.
  eng::RectPtr makeBackdrop(float alpha, bool takesTouches);

  // hide with the fade-out starting after delayMs instead of the style's wait. The wait is a
  // delayed tween of the panel: it stops while the game is paused and goes with the panel.
  void hideAfter(double delayMs);

  // show has begun, before the fade-in (the hero is already held).
  virtual void onShowing() {}
  // The fade-in has ended.
  virtual void onShown() {}
  // hide has begun (the hero is already free).
  virtual void onHiding() {}
  // The fade-out has ended, before closeCallback and the removal.
  virtual void onHidden() {}

 private:
  void fadedOut();
  void freeHero();
  std::weak_ptr<ConversationHero> hero_;
  bool heroOwed_ = false;  // hide has begun and the hero is still held
  Style style_;
  bool shown_ = false;
};

}  // namespace tiptoe
