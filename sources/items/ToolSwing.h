#pragma once
// What the shovel and the fishing rod share: placed mirrored, and one swing out and back.
#include <functional>
#include <memory>

#include "anim/Easing.h"
#include "anim/Tween.h"
#include "render/Factories.h"

namespace tiptoe {

// Placed at (x, y), scaled by (-scale, scale) and inserted into parent when one is given.
template <class T>
std::shared_ptr<T> placeMirrored(std::shared_ptr<T> tool, eng::ParentRef parent, float x, float y, float scale) {
  tool->x = x;
  tool->y = y;
  tool->xScale = -scale;
  tool->yScale = scale;
  if (parent.group) parent.group->insert(tool);
  return tool;
}

// Turns the tool to `out` and back to `back`, each in `ms` (in-out quadratic), then `ended`.
// A swing still running on the tool is cancelled first, so it never ends with its hook.
template <class T>
void swingOutAndBack(T& tool, float out, float back, double ms, std::function<void(T&)> ended) {
  auto self = tool.shared_from_this();
  eng::transition().cancel(self);
  eng::TweenOptions there = eng::TweenOptions::over(ms, eng::easing::inOutQuad);
  there.set(eng::TweenProp::rotation, out);
  there.onComplete = [back, ms, ended = std::move(ended)](const eng::DisplayPtr& d) {
    eng::TweenOptions home = eng::TweenOptions::over(ms, eng::easing::inOutQuad);
    home.set(eng::TweenProp::rotation, back);
    home.onComplete = [ended](const eng::DisplayPtr& d2) {
      if (ended) ended(static_cast<T&>(*d2));
    };
    eng::transition().to(d, home);
  };
  eng::transition().to(self, there);
}

}  // namespace tiptoe
