#pragma once
// The mouse-trap panel: a spring trap whose arm lies cocked to the left, held down by a hook.
// The player presses the arm a little further down to free the hook, carries it over the top
// to its rest on the right and lets go close to the rest (within 20 degrees): the trap is
// disarmed and gives up its cheese at a tap (successCallback). Letting go earlier snaps the
// trap (failureCallback). The give-up button, or a cheese tap before the trap is disarmed,
// lets the arm go where it is and closes the panel.
//
// The arm's angle is `spring->rotation`: 0 cocked, lying left of its pivot; 180 at rest on the
// cheese's side. One instance serves one attempt: the arm takes one release only. A closed
// panel stays on the stage, invisible, until the opener removes it (removeSelf).
//
// hide waits 500 ms before its 300 ms fade (hide(true): no wait) and frees the hero only when
// the fade ends; the wait is part of the fade tween, so it stops with the pause panel.
#include <memory>

#include "core/Math.h"
#include "render/Factories.h"
#include "sources/ui/minigames/MiniGame.h"

namespace tiptoe {

class SpriteButton;

class mouseTrap : public MiniGame {
 public:
  static constexpr const char* kFolder = "images/mouse_trap/";
  static constexpr const char* kGiveUpPicture = "images/UI/painting/no.png";
  static constexpr double kHideWaitMs = 500;
  static constexpr double kSnapMs = 120;
  static constexpr double kHookMs = 200;
  static constexpr float kRest = 180;
  // Let go short of the rest by more than this, the trap snaps.
  static constexpr float kDisarmTolerance = 20;

  // The panel at the content centre, built and invisible; the hooks only log.
  static std::shared_ptr<mouseTrap> create();

  eng::ImagePtr hook, cheeseStand, cheese, board;
  eng::GroupPtr spring;
  eng::ImagePtr backSpring, clampBar, frontSpring;
  std::shared_ptr<SpriteButton> giveUpBtn;

  bool hackLocked = true;  // the hook holds the arm
  bool disarmed = false;   // let go within the tolerance of the rest

  using MiniGame::hide;
  // atOnce: the fade starts now instead of after the wait.
  void hide(bool atOnce) { hideAfter(atOnce ? 0 : kHideWaitMs); }

  // The arm follows a finger at `p` (panel units): over the top half turn only, never jumping
  // more than 90 degrees, and held at 0 while the hook holds it.
  void updateSpring(eng::Vec2 p);
  // Lets the arm go: nothing while the hook holds; else it springs to the rest, and a release
  // short of the rest snaps the trap. Acts once.
  void trigger();
  // The hook swings away and lets the arm rise.
  void unlockHack();
  // What a tap on the cheese and the give-up button do.
  void tapCheese();
  void giveUp();

  bool released() const { return released_; }

 private:
  bool armTouch(eng::TouchEvent& ev);
  bool released_ = false;
};

}  // namespace tiptoe
