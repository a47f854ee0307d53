/*
 * Builds the suitcase lock out of a backdrop, the case picture, three frames and three drums, and
 * turns drum releases into a win. Each release runs the check, which reads the drums' digits and
 * compares them with kCombination; a match hides the panel and calls successCallback. The drums
 * ease only when update passes them the frame time, and the show and hide hooks drive mainView
 * apart from the panel's own fade.
 */
#include "sources/ui/minigames/CombinationLock/CombinationLock.h"

#include "anim/Tween.h"
#include "core/Log.h"
#include "sources/effects/easing/ui.h"
#include "sources/ui/SpriteButton/Button.h"
#include "sources/ui/minigames/CombinationLock/Combination.h"
#include "sources/ui/minigames/CombinationLock/LockDrum.h"

namespace tiptoe {

std::shared_ptr<CombinationLock> CombinationLock::create(eng::ParentRef parent, float x, float y,
                                                         const std::string& /*picture*/) {
  auto lock = eng::make<CombinationLock>(parent.group);
  lock->name = "CombinationLock";
  eng::GroupPtr self = lock;
  lock->makeBackdrop(kBackdropAlpha, false);

  lock->mainView = eng::newGroup(self);
  eng::newImage(lock->mainView, kCase);
  for (int i = 0; i < 3; ++i) {
    auto frame = eng::newImage(lock->mainView, std::string(kFramePattern) + std::to_string(i + 1) + ".png");
    frame->x = kDrumX[i];
    frame->y = kDrumY;
  }
  // The drums and the button belong to the lock, so a shared pointer held in their callbacks would
  // form a cycle and keep it alive.
  std::weak_ptr<CombinationLock> weak = lock;
  auto check = [weak] {
    if (auto l = weak.lock()) l->checkCombination();
  };
  std::shared_ptr<LockDrum>* drums[] = {&lock->num1, &lock->num2, &lock->num3};
  for (int i = 0; i < 3; ++i) {
    *drums[i] = LockDrum::create(lock->mainView, kDrumX[i], kDrumY);
    (*drums[i])->endCallback = check;
  }
  // The parts stay tiny and clear through the panel's fade-in; onShown then brings them in.
  lock->mainView->xScale = lock->mainView->yScale = 0.001f;
  lock->mainView->alpha = 0;

  ButtonOptions close;
  close.onClick = [weak](BaseButton&) {
    if (auto l = weak.lock()) l->hide();
  };
  lock->closeBtn = SpriteButton::create(self, kCloseX, kCloseY, kClosePicture, 0.25f, true, close);

  lock->alpha = 0;
  lock->x = x;
  lock->y = y;
  lock->implement(lock);
  return lock;
}

std::array<int, 3> CombinationLock::digits() const {
  return {num1->getNumber(), num2->getNumber(), num3->getNumber()};
}

void CombinationLock::checkCombination() {
  // The digits come from where the drums are drawn, not from their targets. A drum released at
  // position 185 gives (185 + 30) / 70 = 3.07, which rounds to 3, so it counts as digit 4 before
  // it has settled.
  auto shown = digits();
  eng::log("CombinationLock: " + std::to_string(shown[0]) + " " + std::to_string(shown[1]) + " " +
           std::to_string(shown[2]));
  if (shown != kCombination) return;
  eng::log("success");
  // Reported once: a release during the fade-out after success finds the panel hiding.
  if (!successCallback || hidden || removed()) return;
  hide();
  // The copy keeps the function alive while it runs, even if the opener replaces or clears
  // successCallback from inside it.
  auto hook = successCallback;
  hook(*this);
}

void CombinationLock::update(double seconds) {
  if (removed()) return;
  num1->update(seconds);
  num2->update(seconds);
  num3->update(seconds);
}

void CombinationLock::onShown() {
  closeBtn->show();
  auto& tw = eng::transition();
  tw.to(mainView, eng::TweenOptions::over(200, eng::easing::inOutQuad).set(eng::TweenProp::alpha, 1));
  tw.to(mainView, eng::TweenOptions::over(500, easing::ui)
                      .set(eng::TweenProp::xScale, kViewScale)
                      .set(eng::TweenProp::yScale, kViewScale));
}

void CombinationLock::onHiding() {
  // The parts must not pop in once the panel has begun to go.
  auto& tw = eng::transition();
  tw.cancel(mainView);
}

}  // namespace tiptoe
