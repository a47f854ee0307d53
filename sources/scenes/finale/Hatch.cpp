/*
 * Builds the hatch around one scaled picture and keeps the item offsets until the scene adds the
 * object; init then turns them into its interactive item, and a use runs the scene's callback.
 */
#include "sources/scenes/finale/Hatch.h"

#include "core/Log.h"
#include "sources/other/interactive_item.h"

namespace tiptoe::scenes {

std::shared_ptr<Hatch> Hatch::create(eng::ParentRef parent, float x, float y, float scale, float itemDx,
                                     float itemDy) {
  auto hatch = std::make_shared<Hatch>();
  hatch->name = "hatch";
  hatch->picture = eng::newImage(hatch.get(), kPicture);
  hatch->picture->xScale = hatch->picture->yScale = scale;
  hatch->avatar = hatch->picture;
  hatch->actionType = ActionType::USE;
  hatch->itemDx_ = itemDx;
  hatch->itemDy_ = itemDy;
  return assemble(hatch, parent.group, x, y);
}

void Hatch::init(CustomScene& scene) {
  auto item = offer(scene, kRadius, itemDx_, itemDy_);
  if (item) item->shineIntensity = kGlow;
}

bool Hatch::use(const std::string&, const std::shared_ptr<Character>&) {
  eng::log("scene24: hatch used");
  if (onUse) {
    // Runs a copy, so a handler that clears or replaces onUse does not destroy the function while
    // it is still executing.
    auto hook = onUse;
    hook();
  }
  return false;
}

}  // namespace tiptoe::scenes
