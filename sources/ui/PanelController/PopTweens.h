#pragma once
// The modal panels' own entrance and exit: the menu pops in (fade and the `ui` overshoot) while
// the backdrop fades in; on the way out the menu shrinks away while the backdrop fades out.
// Each cancels the panel's running tweens first; `done` runs when the backdrop's tween ends.
#include <functional>

#include "anim/Tween.h"
#include "sources/effects/easing/ui.h"

namespace tiptoe {

inline void popInPanel(const eng::DisplayPtr& menu, const eng::DisplayPtr& bg, double backdropMs,
                       std::function<void(const eng::DisplayPtr&)> done) {
  auto& tw = eng::transition();
  tw.cancel(menu);
  tw.cancel(bg);
  tw.to(menu, eng::TweenOptions::over(300, eng::easing::inOutQuad).set(eng::TweenProp::alpha, 1));
  tw.to(menu, eng::TweenOptions::over(350, easing::ui).set(eng::TweenProp::xScale, 1).set(eng::TweenProp::yScale, 1));
  auto o = eng::TweenOptions::over(backdropMs, eng::easing::outQuad).set(eng::TweenProp::alpha, 1);
  o.onComplete = std::move(done);
  tw.to(bg, o);
}

inline void popOutPanel(const eng::DisplayPtr& menu, const eng::DisplayPtr& bg,
                        std::function<void(const eng::DisplayPtr&)> done) {
  auto& tw = eng::transition();
  tw.cancel(menu);
  tw.cancel(bg);
  tw.to(menu, eng::TweenOptions::over(250, eng::easing::inOutQuad).set(eng::TweenProp::alpha, 0));
  tw.to(menu, eng::TweenOptions::over(400, eng::easing::inOutQuad).set(eng::TweenProp::xScale, 0.001).set(eng::TweenProp::yScale, 0.001));
  auto o = eng::TweenOptions::over(400, eng::easing::outQuad).set(eng::TweenProp::alpha, 0);
  o.onComplete = std::move(done);
  tw.to(bg, o);
}

}  // namespace tiptoe
