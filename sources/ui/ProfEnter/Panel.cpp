/*
 * Puts up the overlay in two steps that create runs in order. The view step makes the curtain, the
 * professor and the skip group and starts the curtain and walk tweens. The controller step pops in
 * the skip group, so it needs the view to exist, and then listens for pause and resume on the
 * runtime bus. The listener ids stay in listeners_ until the overlay is finalized.
 */
#include "sources/ui/ProfEnter/Panel.h"

#include <exception>

#include "anim/Tween.h"
#include "core/Log.h"
#include "skeletal/AnimationState.h"
#include "sources/characters/profesor.h"
#include "sources/effects/easing/ui.h"
#include "sources/ui/SpriteButton/Button.h"

namespace tiptoe {

std::shared_ptr<ProfEnter> ProfEnter::create(eng::ParentRef parent, float x, float y) {
  auto overlay = eng::make<ProfEnter>(parent.group);
  overlay->name = "ProfEnter";
  overlay->x = x;
  overlay->y = y;
  overlay->buildView();
  overlay->startController();
  return overlay;
}

void ProfEnter::buildView() {
  const auto& m = eng::display();
  // shared_from_this needs a shared_ptr that already owns the overlay, so this cannot move into a
  // constructor.
  auto self = shared_from_this();
  black = eng::newRect(std::static_pointer_cast<eng::Group>(self), 0, 0, m.actualContentWidth, m.actualContentHeight);
  black->setFillColor(0, 0, 0);
  black->alpha = 0;
  auto& tw = eng::transition();
  tw.to(black, eng::TweenOptions::over(500, eng::easing::inCubic).set(eng::TweenProp::alpha, kCurtainAlpha));

  // Without its files the professor stays away; the curtain and the skip button still come, so
  // the caught sequence can go on.
  try {
    profesor = Profesor::create(kProfesorStartX, kProfesorStartY, kProfesorScale);
  } catch (const std::exception& e) {
    eng::log(std::string("ProfEnter: no professor: ") + e.what());
  }
  if (profesor) {
    insert(profesor);
    profesor->state->setAnimation(0, "enter", false);
    // Queued behind the entrance on the same track, with a 0.3 s blend between the two; neither
    // animation loops.
    profesor->state->addAnimation(0, "idle4", false, 0)->mixDuration = 0.3f;
    // Starts 100 ms late and lasts 800 ms, so the walk from x 450 to x 50 ends 900 ms after the
    // build.
    tw.to(profesor, eng::TweenOptions::over(800, eng::easing::outQuad, 100).set(eng::TweenProp::x, kProfesorEndX));
  }

  skipGroup = eng::newGroup(std::static_pointer_cast<eng::Group>(self));
  skipGroup->name = "skipGroup";
  skipGroup->x = m.actualContentWidth / 2 - kSkipInset;
  skipGroup->y = 0;
  skipGroup->xScale = skipGroup->yScale = 0.001f;
  skipGroup->alpha = 0;
  skipButton = SpriteButton::create(skipGroup, 0, 0, kSkipPicture, 0.25f);
}

void ProfEnter::startController() {
  auto& tw = eng::transition();
  // Two tweens run on one group because their times differ: it is opaque after 200 ms and full
  // size after 300 ms.
  tw.to(skipGroup, eng::TweenOptions::over(300, easing::ui).set(eng::TweenProp::xScale, 1).set(eng::TweenProp::yScale, 1));
  tw.to(skipGroup, eng::TweenOptions::over(200, eng::easing::inOutQuad).set(eng::TweenProp::alpha, 1));
  // The scene base holds and lets go of the tweens; the overlay only notes the pause.
  auto self = shared_from_this();
  auto& bus = eng::runtime();
  listeners_.push_back(bus.add(
      "pause",
      [](eng::Event&) {
        eng::log("pause - skipbutton");
        return false;
      },
      self));
  listeners_.push_back(bus.add(
      "resume",
      [](eng::Event&) {
        eng::log("resume - skipbutton");
        return false;
      },
      self));
  // At shutdown the engine may be gone before the overlay, and then there is no bus left to take
  // the listeners from.
  addFinalizeListener([this](eng::DisplayObject&) {
    if (!eng::Engine::exists()) return;
    for (auto id : listeners_) eng::runtime().remove(id);
    listeners_.clear();
  });
}

}  // namespace tiptoe
