/*
 * Stacks a full and an empty bowl picture and swaps which one is visible once the user's work is
 * done.
 */
#include "sources/items/Grain/Class.h"

#include "sources/devices/Base/WorkThen.h"
#include "sources/ui/Inventory/Inventory.h"

namespace tiptoe {

std::shared_ptr<GrainBowl> GrainBowl::create(eng::ParentRef parent, float x, float y, float scale) {
  auto g = std::make_shared<GrainBowl>();
  g->name = "grainBowl";
  g->grain = eng::newImage(g.get(), kFullPicture);
  g->bowl = eng::newImage(g.get(), kEmptyPicture);
  g->bowl->y = kEmptyY;
  g->bowl->isVisible = false;
  g->avatar = g->grain;
  return assemble(g, parent.group, x, y, scale);
}

void GrainBowl::init(CustomScene& scene) { offer(scene, kRadius); }

bool GrainBowl::use(const std::string&, const std::shared_ptr<Character>& user) {
  // The returned value tells whether work began, not whether the grain has been taken: the item
  // and the swap come later, in the callback.
  return workThen<GrainBowl>(user, *this, kWorkMs, [](GrainBowl& g) {
    if (Inventory* bar = sharedInventory()) bar->addItem(kIcon, kItem);
    g.bowl->isVisible = true;
    g.grain->isVisible = false;
  });
}

}  // namespace tiptoe
