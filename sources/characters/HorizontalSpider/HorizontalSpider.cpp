/*
 * Walks the spider along x and turns it round at the bounds. update starts the turn and the
 * animation's completion callback ends it, so the animation has to keep stepping while the spider
 * stands still.
 */
#include "sources/characters/HorizontalSpider/HorizontalSpider.h"

#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "sources/characters/Base/SkeletonStep.h"

namespace tiptoe {

std::shared_ptr<HorizontalSpider> HorizontalSpider::create(eng::ParentRef parent, float x, float y, float scale,
                                                           float minX, float maxX) {
  auto spider = std::make_shared<HorizontalSpider>();
  spider->name = "horizontalSpider";
  spider->build(kAtlas, kSkeleton, kWalk, 30, kSpeed, minX, maxX);
  // The spider owns the state that stores this callback, so a strong pointer here would form a
  // cycle and keep both alive.
  std::weak_ptr<HorizontalSpider> weak = spider;
  spider->skeletonData.state->onComplete = [weak](eng::TrackEntry& entry) {
    auto self = weak.lock();
    if (!self || entry.name() != kTurn || !self->turning_) return;
    self->turning_ = false;
    self->skeletonData.state->setAnimation(0, kWalk, true);
    self->changeDirection();
  };
  return assemble(spider, parent.group, x, y, scale);
}

void HorizontalSpider::update(double seconds) {
  const float dt = static_cast<float>(seconds);
  // Only the bound ahead is tested. With max 200, a spider that stopped at 203 is no longer beyond
  // once dir is -1, so it walks back instead of turning again.
  const bool beyond = dir == 1 ? x > max : x < min;
  if (beyond) {
    if (!turning_) {
      turning_ = true;
      skeletonData.state->setAnimation(0, kTurn, false);
    }
  } else {
    x += static_cast<float>(dir) * dt * speed;
  }
  animate(dt);
}

void HorizontalSpider::changeDirection() {
  dir = -dir;
  skeletonData.skeleton->group->xScale = static_cast<float>(dir);
}

}  // namespace tiptoe
