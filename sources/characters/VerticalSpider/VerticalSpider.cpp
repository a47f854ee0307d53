/*
 * Moves a spider along y at constant speed, turning it at its bounds.
 */
#include "sources/characters/VerticalSpider/VerticalSpider.h"

namespace tiptoe {

std::shared_ptr<VerticalSpider> VerticalSpider::create(eng::ParentRef parent, float x, float y, float scale,
                                                       float minY, float maxY) {
  auto spider = std::make_shared<VerticalSpider>();
  spider->name = "verticalSpider";
  spider->build(kAtlas, kSkeleton, kAnimation, kLoadY, kSpeed, minY, maxY);
  return assemble(spider, parent.group, x, y, scale);
}

void VerticalSpider::update(double seconds) {
  const float dt = static_cast<float>(seconds);
  y += static_cast<float>(dir) * dt * speed;
  // Testing the direction too stops a spider still outside its bound from flipping again: past max
  // it turns once, then keeps heading back.
  if ((dir == 1 && y > max) || (dir == -1 && y < min)) dir = -dir;
  animate(dt);
}

}  // namespace tiptoe
