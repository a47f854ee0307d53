/*
 * Once create has built the bird, fly gives it a heading and a goal and the bird then drives
 * itself. randomizeNextPoint picks a point, goTo tweens x and y towards it, and the end of the x
 * tween calls randomizeNextPoint again. The loop ends when that call finds the bird removed or
 * past its goal. The height of each hop is worked out from startX and startY, so these must keep
 * the values of the place where the flight began.
 */
#include "sources/characters/bgBird/BgBird.h"

#include <cmath>

#include "files/Random.h"
#include "sources/scenes/SceneClock.h"

namespace tiptoe {

std::shared_ptr<BgBird> BgBird::create(eng::ParentRef parent, float x, float y, float scale, SceneClock* clock) {
  auto bird = eng::make<BgBird>(parent.group);
  bird->name = "BgBrd";
  bird->clock_ = clock;
  eng::SheetOptions sheet{kSheet, kFrameWidth, kFrameHeight, 2};
  eng::SpriteSequence flap{"fly", {1, 2}, 1, 2, kFlapMs, 0};
  bird->sprite = eng::newSprite(bird.get(), sheet, {flap});
  bird->sprite->setSequence("fly");
  bird->sprite->play();
  bird->xScale = bird->yScale = scale;
  bird->x = bird->startX = x;
  bird->y = bird->startY = y;
  bird->speed = eng::random().range(kMinSpeed, kMaxSpeed);
  std::weak_ptr<eng::Sprite> weak = bird->sprite;
  auto& bus = eng::runtime();
  bus.add(
      "pause",
      [weak](eng::Event&) {
        if (auto s = weak.lock()) s->pause();
        return false;
      },
      bird);
  bus.add(
      "resume",
      [weak](eng::Event&) {
        if (auto s = weak.lock()) s->play();
        return false;
      },
      bird);
  return bird;
}

void BgBird::fly(float tx, float ty) {
  if (x < tx) {
    dir = "right";
  } else {
    dir = "left";
    xScale = -xScale;  // the art faces right
  }
  targetX = tx;
  targetY = ty;
  randomizeNextPoint();
}

void BgBird::randomizeNextPoint() {
  if (removed()) return;
  if ((dir == "right" && x > targetX) || (dir == "left" && x < targetX)) {
    removeSelf();
    return;
  }
  auto& rnd = eng::random();
  const float step = static_cast<float>(rnd.range(kMinHop, kMaxHop));
  const float nextX = dir == "right" ? x + step : x - step;
  const float span = targetX - startX;
  // The share of the way covered at nextX: from 0 to -1000 with nextX at -75, 1 - (-925 / -1000)
  // gives 0.075. A zero span would divide by zero, so it counts as fully covered.
  const float p = span == 0 ? 1 : 1 - (targetX - nextX) / span;
  const float nextY = startY + (targetY - startY) * p + static_cast<float>(rnd.range(-kJitter, kJitter));
  goTo(nextX, nextY);
}

void BgBird::goTo(float nextX, float nextY) {
  // speed is milliseconds per unit, so a higher value is slower: 80 units at 10 take 800 ms.
  const double ms = std::abs(nextX - x) * speed;
  auto self = shared_from_this();
  auto ox = eng::TweenOptions::over(ms).set(eng::TweenProp::x, nextX);
  std::weak_ptr<BgBird> weak = std::static_pointer_cast<BgBird>(self);
  // Only the x tween continues the flight, as both run equally long and a second callback would
  // start two hops.
  ox.onComplete = [weak](const eng::DisplayPtr&) {
    if (auto b = weak.lock()) b->randomizeNextPoint();
  };
  auto oy = eng::TweenOptions::over(ms, eng::easing::inOutQuad).set(eng::TweenProp::y, nextY);
  if (clock_) {
    hopX_ = clock_->tween(self, ox);
    hopY_ = clock_->tween(self, oy);
  } else {
    hopX_ = eng::transition().to(self, ox);
    hopY_ = eng::transition().to(self, oy);
  }
}

}  // namespace tiptoe
