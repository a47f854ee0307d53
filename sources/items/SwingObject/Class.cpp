/*
 * Sets up the picture and shapes in create and leaves the physics body to init, so the shapes can
 * still be changed in between. init adds the body before it hands over to the base class.
 */
#include "sources/items/SwingObject/Class.h"

#include "files/Random.h"

namespace tiptoe {

std::shared_ptr<SwingObject> SwingObject::create(eng::ParentRef parent, const std::string& imagePath, float x, float y,
                                                 float anchorX, float anchorY, float scale,
                                                 std::optional<eng::FixtureDef> circle,
                                                 std::optional<eng::FixtureDef> box) {
  eng::Engine::current().service<ObstacleSounds>();
  auto o = std::shared_ptr<SwingObject>(new SwingObject());
  o->name = "swingObject";
  o->picture = eng::newImage(o.get(), imagePath);
  o->picture->anchorX = anchorX;
  o->picture->anchorY = anchorY;
  o->circle = circle.value_or(defaultCircle());
  o->box = box.value_or(defaultBox());
  // Replaces the mask of shapes passed in by the caller too.
  o->circle.filter.maskBits = kHangingMask;
  o->box.filter.maskBits = kHangingMask;
  o->support = {x, y};
  return assemble(o, parent.group, x, y, scale);
}

void SwingObject::init(CustomScene& scene) {
  // The circle again as a sensor with the default filter, to feel contacts that the hanging mask
  // keeps from the solid shapes.
  eng::FixtureDef feeler = circle;
  feeler.sensor();
  feeler.filter = {};
  body = eng::physics().addBody(*this, eng::BodyType::Dynamic, {circle, feeler, box});
  body.setAngularDamping(kAngularDamping);
  SwayingObstacle::init(scene);
}

float SwingObject::spinFromHero(float heroVx) {
  const float spin = static_cast<float>(eng::random().range(kMinSpin, kMaxSpin));
  // A heroVx of -50 gives a spin between 800 and 1100; 50 or 0 gives one between -1100 and -800.
  return heroVx < 0 ? spin : -spin;
}

}  // namespace tiptoe
