/*
 * Gives a platform its physics: one static body with the caller's filter, an id from the shared
 * data, and registration with the scene.
 */
#include "physics/Physics.h"
#include "sources/other/Platform/Class.h"
#include "sources/scenes/custom_scene.h"
#include "sources/sharedData.h"

namespace tiptoe {

Platform& Platform::init(CustomScene& scene) { return init(scene, eng::CollisionFilter{}); }

Platform& Platform::init(CustomScene& scene, const eng::CollisionFilter& filter) {
  // Keeps a repeated call from adding a second body, and a removed rectangle from getting one.
  if (body_.valid() || removed()) return *this;
  body_ = eng::physics().addBody(
      *this, eng::BodyType::Static,
      {eng::FixtureDef::objectBox().withDensity(1).withFriction(1).withBounce(0).withFilter(filter.categoryBits,
                                                                                            filter.maskBits)});
  pObjectID = sharedData().getObjectID();
  scene.addBodyToScene(body_);
  return *this;
}

}  // namespace tiptoe
