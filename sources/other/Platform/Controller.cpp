#include "physics/Physics.h"
#include "sources/other/Platform/Class.h"
#include "sources/scenes/custom_scene.h"
#include "sources/sharedData.h"

namespace tiptoe {

Platform& Platform::init(CustomScene& scene) { return init(scene, eng::CollisionFilter{}); }

Platform& Platform::init(CustomScene& scene, const eng::CollisionFilter& filter) {
  if (body_.valid() || removed()) return *this;
  auto fixture = eng::FixtureDef::objectBox().withDensity(1).withFriction(1).withBounce(0);
  fixture.filter = filter;
  body_ = eng::physics().addBody(*this, eng::BodyType::Static, {fixture});
  pObjectID = sharedData().getObjectID();
  scene.addBodyToScene(body_);
  return *this;
}

}  // namespace tiptoe
