/*
 * Wraps a picture in a world object that offers itself to the scene with its radius and offsets,
 * and passes each use on to the scene's callback.
 */
#include "sources/scenes/forest/ForestProp.h"

namespace tiptoe {

std::shared_ptr<ForestProp> ForestProp::create(eng::ParentRef parent, const std::string& path, float x, float y,
                                               float scale) {
  auto prop = eng::make<ForestProp>(parent.group);
  prop->name = path;
  prop->picture = eng::newImage(prop.get(), path);
  prop->picture->xScale = prop->picture->yScale = scale;
  prop->x = x;
  prop->y = y;
  return prop;
}

void ForestProp::init(CustomScene& scene) { offer(scene, radius, offsetX, offsetY); }

// Without a callback the use reports false, so the object is not used up.
bool ForestProp::use(const std::string&, const std::shared_ptr<Character>&) { return onUse ? onUse() : false; }

}  // namespace tiptoe
