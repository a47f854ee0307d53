#pragma once
// What the two patrolling spiders share: one skeleton in their group, a direction along their
// axis (1 towards larger x or y), a speed and two bounds in the parent's units, and a small
// static sensor body that consumes whatever touches it. Their frame step comes from the scene
// (update), so a paused scene stops them and no time is made up afterwards.
//
//   auto spider = HorizontalSpider::create(layer, x, y, scale, minX, maxX);
//   scene.addObject(spider);   // init: the sensor body, registered with the scene
#include <memory>

#include "physics/Body.h"
#include "sources/base/SkeltaAnimation.h"
#include "sources/base/WorldObject.h"
#include "sources/characters/Base/OneWayPlatform.h"

namespace eng {
struct CollisionEvent;
}

namespace tiptoe {

class PatrolSpider : public WorldObject, public OneWayPlatform {
 public:
  static constexpr const char* kFolder = "images/spiders/";
  static constexpr float kHalfWidth = 10, kHalfHeight = 5;

  SkeltaLoad skeletonData;
  int dir = 1;
  float speed = 0;
  float min = 0, max = 0;
  eng::Body body;

  void init(CustomScene& scene) override;
  // Every contact of the sensor ends here and moves nothing.
  bool collision(eng::CollisionEvent&) { return true; }

 protected:
  // Loads the skeleton into the group and keeps the bounds.
  void build(const char* atlas, const char* skeleton, const char* animation, float loadY, float spiderSpeed,
             float lo, float hi);
  void animate(float dt);
};

}  // namespace tiptoe
