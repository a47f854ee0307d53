/*
 * Moves five stripes from one millisecond clock: a stripe's place follows from time and its index,
 * and its last y is needed just to notice a wrap.
 */
#include "sources/ui/Screen/Class.h"

#include <cmath>

#include "files/Random.h"

namespace tiptoe {

float Screen::randomWidth() { return static_cast<float>(1.25 + (eng::random().next() - 0.5)); }

std::shared_ptr<Screen> Screen::create(eng::ParentRef parent, float x, float y, float scale) {
  auto screen = eng::make<Screen>(parent.group);
  screen->name = "Screen";
  for (int i = 0; i < kStripes; ++i) {
    auto stripe = eng::newImage(screen.get(), kStripePicture);
    stripe->anchorX = 0;
    stripe->xScale = randomWidth();
    screen->paski.push_back(stripe);
  }
  // A random start within the 3000 ms cycle keeps several screens from moving in step.
  screen->time = eng::random().range(0, 3000);
  screen->implement(screen);
  screen->x = x;
  screen->y = y;
  screen->xScale = screen->yScale = scale;
  return screen;
}

void Screen::update(double seconds) {
  time += std::llround(seconds * 1000);
  // The rest lasts one whole 1000 ms phase, so the stripes go on without a jump.
  if (time % 3000 > 2000) return;
  for (int i = 0; i < kStripes; ++i) {
    // At time 1900 stripe 2 has phase (1900 + 400) % 1000 = 300, so y is -21.
    const int64_t phase = (time + i * 200) % 1000;
    const float y = static_cast<float>(-0.07 * static_cast<double>(phase));
    auto& stripe = paski[i];
    // Below its new place: it has just wrapped from the top of its path back to 0.
    if (stripe->y < y) stripe->xScale = randomWidth();
    stripe->y = y;
  }
}

}  // namespace tiptoe
