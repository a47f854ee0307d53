/*
 * Puts a chart picture on offer and, when used, shows a game that was handed to it from outside.
 */
#include "sources/items/PlanetPanel/Panel.h"

#include "core/Log.h"
#include "sources/other/interactive_item.h"
#include "sources/ui/minigames/Planets/Game.h"

namespace tiptoe {

std::shared_ptr<PlanetPanel> PlanetPanel::create(eng::ParentRef parent, float x, float y) {
  auto self = std::make_shared<PlanetPanel>();
  self->name = "PlanetPanel";
  self->picture = eng::newImage(self.get(), kPicture);
  self->picture->xScale = self->picture->yScale = kScale;
  return assemble(self, parent.group, x, y);
}

void PlanetPanel::init(CustomScene& scene) {
  if (auto item = offer(scene, kRadius)) item->groupAvatar = std::static_pointer_cast<eng::Group>(shared_from_this());
}

bool PlanetPanel::use(const std::string&, const std::shared_ptr<Character>&) {
  // A use before a game is set, or after it was removed, only logs; both paths return false, so
  // the panel can be tried again.
  if (!game || game->removed()) {
    eng::log("PlanetPanel: no planets game to show");
    return false;
  }
  game->show();
  return false;
}

}  // namespace tiptoe
