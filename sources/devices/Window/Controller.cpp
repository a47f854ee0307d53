/*
 * Places the window, offers it for use and sways its curtains and sash from one running phase.
 */
#include <cmath>

#include "sources/devices/Window/Class.h"
#include "sources/other/interactive_item.h"

namespace tiptoe {

std::shared_ptr<Window> Window::create(eng::ParentRef parent, float x, float y, float scale) {
  return assemble(build(), parent.group, x, y, scale);
}

void Window::init(CustomScene& scene) {
  auto item = offer(scene, kRadius, kOffsetX, kOffsetY);
  item->shineIntensity = kShineIntensity;
}

void Window::update(double seconds) {
  time += kSwayRate * seconds;
  leftCurtain->rotation = static_cast<float>(std::sin(time));
  rightCurtain->rotation = static_cast<float>(std::sin(time + 1));
  // With v between -1 and 1, corner 2 moves between (-570, -20) and (-550, -10), and corner 3
  // between (-570, -10) and (-550, -30).
  const float v = static_cast<float>(std::sin(time + 2));
  jamb->corners[2][0] = -560 + 10 * v;
  jamb->corners[2][1] = -15 + 5 * v;
  jamb->corners[3][0] = -560 + 10 * v;
  jamb->corners[3][1] = -20 - 10 * v;
}

}  // namespace tiptoe
