// Plugging the coat pockets with test tubes, and the catch in the last open pocket: tamed with
// the food, or, without it, the gecko runs to the cat's cage and the two fight.
#include "anim/Easing.h"
#include "core/Log.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/cloakroom/Gecko.h"
#include "sources/base/UseSpot.h"
#include "sources/scenes/scene5.h"
#include "sources/sharedData.h"
#include "sources/ui/AnimalSelector/AnimalSelector.h"
#include "sources/ui/Inventory/Inventory.h"

namespace tiptoe::scenes {

namespace {

// The colour of the tube in the selected item (2 when it carries none).
int selectedColoring(const Inventory& bar) {
  // The field is a std::any, and the pointer form of any_cast gives null on a type mismatch
  // instead of throwing. An int is tried first, then a double, which is truncated: 3.0 gives 3.
  auto item = bar.getSelectedItem();
  if (!item) return 2;
  if (auto it = item->fields.find("coloring"); it != item->fields.end()) {
    if (auto* i = std::any_cast<int>(&it->second)) return *i;
    if (auto* d = std::any_cast<double>(&it->second)) return static_cast<int>(*d);
  }
  return 2;
}

}  // namespace

// Pocket ids start at 1 and the array at 0, hence id - 1 here and below. The picture fades in
// while the hero works; the rules hear of the plug only when the work is done.
void scene5::plugPocket(int id) {
  auto* bar = sharedInventory();
  auto hero = gnome();
  const auto& pocket = pockets[static_cast<size_t>(id - 1)];
  if (!bar || !hero || !pocket) return;
  // The colour comes from the selected item, so the name is built before useSelectedItem() below.
  // Pocket 3 with colour 2 gives "kieszen3_2.png".
  const std::string picture =
      std::string(kFolder) + "kieszen" + std::to_string(id) + "_" + std::to_string(selectedColoring(*bar)) + ".png";
  auto plug = eng::newImage(pluggedPockets, picture);
  plug->name = picture;
  plug->x = pocket->x;
  plug->y = pocket->y;
  plug->xScale = plug->yScale = s;
  plug->alpha = 0;
  clock().tween(plug, eng::TweenOptions::over(kPlugFadeMs).set(eng::TweenProp::alpha, 1));
  if (!hero->busy()) hero->stop();
  bar->useSelectedItem();
  eng::log("scene5: plugging pocket " + std::to_string(id));
  hero->doSth(
      [this, id] {
        // plug() returns a pocket id once the gecko can be caught there, and an empty value before
        // that; then the remaining pockets keep asking for a tube.
        const auto catching = pocketRules->plug(id);
        eng::log("scene5: pocket " + std::to_string(id) + " plugged (" + std::to_string(pocketRules->plugged()) + ")");
        if (!catching) return;
        const auto& spot = pockets[static_cast<size_t>(*catching - 1)];
        auto item = spot ? spot->iparent() : nullptr;
        if (!item) return;
        // The catch needs no test tube, so the requirement is dropped, and the use handler that
        // would plug this pocket is replaced by the one that catches.
        item->requiredItem.reset();
        const int at = *catching;
        spot->onUse = [this, at](auto&, auto&) {
          catchGecko(at);
          return true;
        };
        eng::log("scene5: gecko cornered in pocket " + std::to_string(at));
      },
      kPlugWorkMs);
}

// The id is ignored, because the gecko already stands where it is caught. The hero's work gets an
// empty action, so the outcome starts at once and does not wait for the 2000 ms to end.
void scene5::catchGecko(int) {
  auto hero = gnome();
  if (!hero || !gecko) return;
  hero->doSth({}, kCatchWorkMs);
  gecko->stop();
  gecko->ogon->isVisible = false;
  gecko->avatar->isVisible = true;
  // Negating the horizontal scale mirrors the gecko. The halving in the tween below keeps that
  // sign: -0.6 becomes -0.3, so it shrinks without turning round.
  gecko->xScale = -gecko->xScale;
  gecko->alpha = 1;
  auto* bar = sharedInventory();
  if (bar && bar->contains(kFoodItem)) {
    bar->useItem(kFoodItem);
    hero->showLizard();
    // The taming is recorded twice: in the shared data, outside this scene, and in flags, which
    // openCage() reads to choose between the cat leaving and the fight.
    sharedData().lizardPet = true;
    if (auto& selector = sharedData().ASelector) selector->addAnimal("lizard");
    flags.lizardPet = true;
    eng::log("scene5: gecko tamed");
    auto o = eng::TweenOptions::over(500, eng::easing::outQuad)
                 .set(eng::TweenProp::x, hero->x)
                 .set(eng::TweenProp::y, hero->y)
                 .set(eng::TweenProp::xScale, gecko->xScale / 2)
                 .set(eng::TweenProp::yScale, gecko->yScale / 2);
    // The gecko is made transparent on reaching the hero, not removed, so the gecko pointer stays
    // usable.
    o.onComplete = [](const eng::DisplayPtr& g) { g->alpha = 0; };
    gecko->setTween(clock().tween(gecko, o));
    return;
  }
  eng::log("scene5: gecko caught without food");
  const float cx = stage.cx, cy = stage.cy;
  // Two chained tweens: 500 ms down to the floor, then 2000 ms across to the cage, so the noise
  // and the fight cloud come about 2.5 seconds after the catch. Each step starts from the
  // completion of the one before, so dropping a callback would also drop the alarm.
  auto drop = eng::TweenOptions::over(500).set(eng::TweenProp::y, cy + 140);
  drop.onComplete = [this, cx, cy](const eng::DisplayPtr&) {
    auto run = eng::TweenOptions::over(2000).set(eng::TweenProp::x, cx + 170);
    run.onComplete = [this, cx, cy](const eng::DisplayPtr&) {
      addNoise(1);
      fightCloud(0.4f, cx + 170, cy + 95);
    };
    if (gecko) gecko->setTween(clock().tween(gecko, run));
  };
  gecko->setTween(clock().tween(gecko, drop));
}

// Used by catFights() when the cat arrives, before the gecko is faded out.
void scene5::stopGecko() {
  if (gecko) gecko->stop();
}

}  // namespace tiptoe::scenes
