/*
 * Builds the trap panel and runs its one attempt. Touches on the arm go through armTouch: moves
 * turn it by updateSpring, which also frees the hook, and the end of the touch calls trigger,
 * which judges the angle and either snaps the trap or marks it disarmed. The cheese and the
 * give-up button end in trigger and hide too, except that a disarmed trap's cheese reports
 * success. hackLocked, released_ and disarmed carry the state, and each changes once at most.
 */
#include "sources/ui/minigames/mouseTrap/mouseTrap.h"

#include <cmath>
#include <numbers>
#include <string>

#include "anim/Tween.h"
#include "core/Log.h"
#include "input/Input.h"
#include "render/Image.h"
#include "sources/ui/SpriteButton/Button.h"
#include "sources/ui/minigames/mouseTrap/Layout.h"

namespace tiptoe {

using namespace mouse_trap;

namespace {

eng::ImagePtr part(eng::Group* parent, const char* file, Spot at) {
  auto image = eng::newImage(parent, std::string(mouseTrap::kFolder) + file);
  image->xScale = image->yScale = kPictureScale;
  image->x = at.x;
  image->y = at.y;
  return image;
}

}  // namespace

std::shared_ptr<mouseTrap> mouseTrap::create() {
  auto trap = eng::make<mouseTrap>(nullptr);
  trap->name = "mouseTrap";
  trap->setStyle({.linearFades = true, .removeWhenHidden = false, .hideDelayMs = kHideWaitMs,
                  .freeHeroWhenFaded = true});
  eng::Group* self = trap.get();
  // The handlers below are kept by the panel's own children, so a shared pointer in them would
  // keep the panel alive in a circle.
  std::weak_ptr<mouseTrap> weak = trap;

  // The backdrop keeps a touch that begins on it from reaching the level.
  trap->makeBackdrop(kBackdropAlpha, false)->touch = [](eng::TouchEvent& ev) { return ev.phase == "began"; };

  trap->hook = part(self, "hak.png", kHook);
  // Anchored at its bottom edge, the hook stands on its foot and swings about it when unlockHack
  // turns it.
  trap->hook->anchorY = 1;
  trap->cheeseStand = part(self, "podstawka_ser.png", kCheeseStand);
  trap->cheese = part(self, "ser.png", kCheese);
  trap->cheese->touch = [weak](eng::TouchEvent& ev) {
    if (ev.phase != "began") return false;
    if (auto t = weak.lock()) t->tapCheese();
    return true;
  };

  trap->spring = eng::newGroup(self);
  trap->spring->name = "mouseTrap.spring";
  trap->spring->x = kPivot.x;
  trap->spring->y = kPivot.y;
  trap->backSpring = part(trap->spring.get(), "sprzezyna_tyl.png", kBackSpring);
  trap->clampBar = part(trap->spring.get(), "zacisk.png", kClampBar);
  trap->frontSpring = part(trap->spring.get(), "sprzezyna_przod.png", kFrontSpring);
  trap->spring->touch = [weak](eng::TouchEvent& ev) {
    auto t = weak.lock();
    return t && t->armTouch(ev);
  };

  trap->board = part(self, "podstawka.png", kBoard);

  const auto& m = eng::display();
  ButtonOptions giveUp;
  giveUp.radius = kGiveUpRadius;
  giveUp.onClick = [weak](BaseButton&) {
    if (auto t = weak.lock()) t->giveUp();
  };
  trap->giveUpBtn = SpriteButton::create(self, m.actualContentWidth / 3, -m.actualContentHeight / 3, kGiveUpPicture,
                                         kGiveUpScale, false, giveUp);

  trap->successCallback = [](MiniGame&) { eng::log("success"); };
  trap->failureCallback = [](MiniGame&) { eng::log("failure"); };

  trap->alpha = 0;
  trap->isVisible = false;
  trap->x = m.centerX();
  trap->y = m.centerY();
  trap->implement(trap);
  return trap;
}

bool mouseTrap::armTouch(eng::TouchEvent& ev) {
  // Once let go, or once the panel is closing, the arm is only a picture.
  if (released_ || hidden) return false;
  auto& in = eng::input();
  if (ev.phase == "began") {
    in.setFocus(spring.get(), ev.id);
  } else if (ev.phase == "moved") {
    // updateSpring measures from kPivot, which is in panel units, so the content position is
    // converted first.
    updateSpring(contentToLocal({ev.x, ev.y}));
  } else if (ev.phase == "ended") {
    in.releaseFocus(spring.get(), ev.id);
    trigger();
  }
  // A cancelled touch changes nothing (the input drops its focus).
  return true;
}

// Turns the finger's direction from the pivot into an angle from -182 to 0, with y growing
// downward: left is -180, straight up -90, right 0. The arm's rotation is that plus 180, so a
// finger straight up gives 90.
void mouseTrap::updateSpring(eng::Vec2 p) {
  double a = std::atan2(p.y - kPivot.y, p.x - kPivot.x) * 180 / std::numbers::pi;
  // atan2 gives positive angles below the pivot. Slightly below on the left, 175 becomes -185 and
  // is held at -182; below on the right, 45 becomes -315 and counts as 0.
  if (a > 0) a -= 360;
  if (a < -270) a = 0;           // below the pivot on the right
  else if (a < -182) a = -182;   // below the pivot on the left
  // The hook goes only when the finger reaches the pivot's level or lower on the left, an angle of
  // -180 or less; the arm can then dip to -2.
  if (hackLocked) {
    if (a > -180) a = -180;  // the hook keeps the arm down
    else unlockHack();
  }
  // A finger that leaps ahead is ignored until it comes back near the arm: from rotation 0, an
  // angle of -95 is followed to 85, but -90 is not.
  if (std::abs(spring->rotation - 180 - a) < 90) spring->rotation = static_cast<float>(a + 180);
}

void mouseTrap::unlockHack() {
  if (!hackLocked) return;
  hackLocked = false;
  eng::transition().to(hook, eng::TweenOptions::over(kHookMs, eng::easing::inOutQuad)
                                 .set(eng::TweenProp::rotation, kHookFreedRotation));
}

void mouseTrap::trigger() {
  if (hackLocked || released_) return;
  // Set before the callback and hide, so neither another trigger nor a later touch can judge the
  // arm twice.
  released_ = true;
  // Read before the tween starts, since the verdict depends on where the arm was let go: 159 snaps
  // the trap, 160 disarms it.
  const float at = spring->rotation;
  // The give-up button or the cheese can get here while a finger still holds the arm.
  eng::input().releaseFocus(spring.get());
  eng::transition().to(spring, eng::TweenOptions::over(kSnapMs, eng::easing::inQuad)
                                   .set(eng::TweenProp::rotation, kRest));
  if (at < kRest - kDisarmTolerance) {
    eng::log("mouseTrap: snapped at " + std::to_string(at));
    auto keep = shared_from_this();
    if (failureCallback) {
      // A copy is called, so the callback may replace or clear failureCallback while it runs.
      auto hook = failureCallback;
      hook(*this);
    }
    hide();
  } else {
    disarmed = true;
    eng::log("mouseTrap: disarmed");
  }
}

void mouseTrap::tapCheese() {
  if (hidden || !isOpen()) return;
  auto keep = shared_from_this();
  if (disarmed) {
    if (successCallback) {
      auto hook = successCallback;
      hook(*this);
    }
    if (cheese && !cheese->removed()) cheese->removeSelf();
    hide();
    return;
  }
  // With the hook still on, this does nothing and the panel closes without a report; a freed arm
  // short of the rest reports failure.
  trigger();
  hide();
}

void mouseTrap::giveUp() {
  if (hidden || !isOpen()) return;
  auto keep = shared_from_this();
  // An arm already within the tolerance becomes disarmed here, but no success is reported, as that
  // takes a tap on the cheese.
  trigger();
  hide(true);
}

}  // namespace tiptoe
