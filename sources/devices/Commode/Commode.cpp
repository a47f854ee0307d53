/*
 * Sets up a pushable picture and watches, after every push step, whether it has gone past the left
 * end of its track. The moved_ flag is the final state: once set, update no longer runs the push
 * at all.
 */
#include "sources/devices/Commode/Commode.h"

#include "sources/base/MovableObject.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/custom_scene.h"

namespace tiptoe {

std::shared_ptr<Commode> Commode::create(eng::ParentRef parent, float x, float y, float scale, float minX,
                                         float maxX) {
  auto chest = eng::make<Commode>(nullptr);
  chest->name = "commode";
  chest->picture = eng::newImage(chest.get(), kPicture);
  assemble(chest, nullptr, x, y, scale);
  chest->makePushable(kSpeed, minX, maxX, kLeftSnap, kRightSnap);
  if (parent.group) parent.group->insert(chest);
  return chest;
}

void Commode::addToScene(CustomScene& scene) {
  scene.addObject(std::static_pointer_cast<WorldObject>(shared_from_this()));
}

void Commode::init(CustomScene& scene) {
  auto item = offer(scene, kRadius, kOffsetX, kOffsetY);
  item->groupAvatar = std::static_pointer_cast<eng::Group>(shared_from_this());
  item->shineIntensity = kShineIntensity;
}

void Commode::update(double seconds) {
  if (moved_) return;
  PushableObject::update(seconds);
  checkMoved();
}

void Commode::checkMoved() {
  auto* slide = this->slide();
  // The test is strict: with minX at 100, a chest at exactly 100 is not finished, but one at 99.5
  // is. Before makePushable has given it a slide there is no limit to test.
  if (moved_ || removed() || !slide || x >= slide->minX) return;
  moved_ = true;
  disable();
  if (movedCallback) {
    auto callback = movedCallback;  // the hook may replace itself
    callback();
  }
}

}  // namespace tiptoe
