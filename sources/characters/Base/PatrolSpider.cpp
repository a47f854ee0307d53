/*
 * Gives the patrolling spiders their skeleton and sensor body. build loads the picture and stores
 * speed and bounds, init adds the body and its listener for the scene, and the derived spider's
 * update does the walking and calls animate.
 */
#include "sources/characters/Base/PatrolSpider.h"

#include "physics/Physics.h"
#include "sources/characters/Base/SkeletonStep.h"
#include "sources/sharedData.h"

namespace tiptoe {

void PatrolSpider::build(const char* atlas, const char* skeleton, const char* animation, float loadY,
                         float spiderSpeed, float lo, float hi) {
  skeletonData = skeltaAnimation().load(atlas, skeleton, 0, loadY, 1, animation, kFolder);
  insert(skeletonData.skeleton->group);
  speed = spiderSpeed;
  min = lo;
  max = hi;
}

void PatrolSpider::init(CustomScene& scene) {
  body = eng::physics().addBody(*this, eng::BodyType::Static,
                                {eng::FixtureDef::box(kHalfWidth, kHalfHeight).sensor()});
  pObjectID = sharedData().getObjectID();
  addBody(scene, body);
  // The listener holds the spider weakly so as not to keep it alive; once the spider is gone it
  // answers true, just as collision does.
  std::weak_ptr<PatrolSpider> weak = std::static_pointer_cast<PatrolSpider>(shared_from_this());
  eng::physics().addCollisionListener(*this, [weak](eng::CollisionEvent& e) {
    auto self = weak.lock();
    return self ? self->collision(e) : true;
  });
}

void PatrolSpider::animate(float dt) { stepSkeleton(*skeletonData.skeleton, *skeletonData.state, dt); }

}  // namespace tiptoe
