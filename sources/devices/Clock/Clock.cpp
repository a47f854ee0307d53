/*
 * Assembles a clock from five pictures and drives both hands and both cords from one running
 * angle, time. Every update writes the rotations from time instead of adding to them, so the hands
 * keep their 12 to 1 ratio.
 */
#include "sources/devices/Clock/Clock.h"

#include <cmath>

#include "files/Random.h"

namespace tiptoe {

namespace {

eng::ImagePtr part(eng::Group* clock, const char* file, float x, float y, float anchorX, float anchorY) {
  auto image = eng::newImage(clock, std::string(Clock::kFolder) + file);
  image->x = x;
  image->y = y;
  image->anchorX = anchorX;
  image->anchorY = anchorY;
  return image;
}

}  // namespace

std::shared_ptr<Clock> Clock::create(eng::ParentRef parent, float x, float y, float scale) {
  auto clock = std::make_shared<Clock>();
  clock->name = "Clock";
  auto* g = clock.get();
  // Back to front: the cords, the dial, the long hand, the short hand on top.
  clock->sznurek1 = part(g, "sznurek1.png", 10, 30, 0.28f, 0);
  clock->sznurek2 = part(g, "sznurek2.png", -20, 50, 0.28f, 0);
  clock->zegar = part(g, "zegar.png", 0, 0, 0.5f, 0.5f);
  clock->wskazowka[1] = part(g, "wskazowka2.png", -10, 15, 0.5f, 0.9f);
  clock->wskazowka[0] = part(g, "wskazowka1.png", -10, 15, 0.29f, 0.79f);
  clock->wskazowka[0]->rotation = kShortHandOffset;
  // The range of 4320 degrees is twelve turns of the long hand, which is one full turn of the
  // short one.
  clock->time = eng::random().range(0, kTwelveHours);
  clock->x = x;
  clock->y = y;
  if (parent.group) parent.group->insert(clock);
  clock->xScale = clock->yScale = scale;
  clock->implement(clock);
  return clock;
}

void Clock::update(double seconds) {
  wskazowka[0]->rotation = static_cast<float>(time / 12 + kShortHandOffset);
  wskazowka[1]->rotation = static_cast<float>(time);
  time += seconds * kDegreesPerSecond;
  // The sine takes radians, so this cord swings 4 degrees each way and repeats after 2 pi * 15,
  // about 94 degrees of time or 2.6 s. The divisor 18 gives the other about 3.1 s, so they drift
  // in and out of step.
  sznurek1->rotation = static_cast<float>(std::sin(time / 15) * 4);
  sznurek2->rotation = static_cast<float>(std::sin(time / 18) * 5);
}

}  // namespace tiptoe
