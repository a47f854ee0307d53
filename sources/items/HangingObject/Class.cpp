/*
 * Traces the picture's outline at creation and turns it into a dynamic body in init, before the
 * shared swaying setup runs.
 */
#include "sources/items/HangingObject/Class.h"

#include "render/PictureOutline.h"

namespace tiptoe {

std::shared_ptr<HangingObject> HangingObject::create(eng::ParentRef parent, const std::string& imagePath, float x,
                                                     float y, float scale) {
  eng::Engine::current().service<ObstacleSounds>();
  auto o = std::shared_ptr<HangingObject>(new HangingObject());
  o->name = "hangingObject";
  o->picture = eng::newImage(o.get(), imagePath);
  const float w = o->picture->width(), h = o->picture->height();
  std::vector<eng::Vec2> pts = eng::pictureOutline(imagePath, kCoarseness);
  // Fewer than three points enclose no area, so the full picture box stands in.
  if (pts.size() < 3) pts = {{0, 0}, {w, 0}, {w, h}, {0, h}};
  // Moves the origin from the picture's corner to its centre, then scales: with w = 100 and scale
  // 0.5, x = 100 becomes 25.
  for (eng::Vec2& p : pts) p = {(p.x - w / 2) * scale, (p.y - h / 2) * scale};
  o->outline_ = std::move(pts);
  o->support = {x, y - h / 2 * scale};
  return assemble(o, parent.group, x, y, scale);
}

void HangingObject::init(CustomScene& scene) {
  // Content units whatever the object's scale: the body's frame ignores it.
  eng::FixtureDef solid = eng::FixtureDef::outline(outline_);
  solid.filter.maskBits = kHangingMask;
  // Same shape again as a sensor, without the solid fixture's collision mask.
  eng::FixtureDef feeler = eng::FixtureDef::outline(outline_).sensor();
  body = eng::physics().addBody(*this, eng::BodyType::Dynamic, {solid, feeler});
  body.setAngularDamping(kAngularDamping);
  SwayingObstacle::init(scene);
}

}  // namespace tiptoe
