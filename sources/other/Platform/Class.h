#pragma once
// The invisible platform (front sources/other/Platform/Class): a hidden rectangle that becomes a
// one-way platform for the walking characters once init gives it a static body and an id.
//
//   auto ledge = Platform::create(world, 200, 180, 120, 10);
//   ledge->init(scene);  // body on while the scene shows
#include <memory>

#include "physics/Body.h"
#include "physics/Fixture.h"
#include "render/Factories.h"
#include "render/Shapes.h"
#include "sources/characters/Base/OneWayPlatform.h"

namespace tiptoe {

class CustomScene;

class Platform : public eng::Rect, public OneWayPlatform {
 public:
  using eng::Rect::Rect;

  // View: the hidden rectangle centred at (x, y), in parent when given. No body yet.
  static std::shared_ptr<Platform> create(eng::ParentRef parent, float x, float y, float width, float height);

  // Controller: the static body (density 1, friction 1, bounce 0) and the platform id; the
  // body is registered with the scene. Later calls do nothing.
  Platform& init(CustomScene& scene);
  // The same with the collision filter given (ledges only some bodies stand on).
  Platform& init(CustomScene& scene, const eng::CollisionFilter& filter);

  const eng::Body& body() const { return body_; }

 private:
  eng::Body body_;
};

}  // namespace tiptoe
