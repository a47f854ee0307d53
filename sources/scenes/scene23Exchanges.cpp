// What the things of the unfinished forest do when used: the climbs, the umbrella, the mole,
// the resin, the fox and the squirrel's line.
#include "anim/Easing.h"
#include "anim/Tween.h"
#include "core/Log.h"
#include "sources/characters/Squirrel/Squirrel.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/effects/easing/sin.h"
#include "sources/other/interactive_item.h"
#include "sources/base/UseSpot.h"
#include "sources/scenes/scene23.h"
#include "sources/sharedData.h"
#include "sources/ui/Dialog/Dialog.h"
#include "sources/ui/Inventory/Inventory.h"
#include "sources/ui/dialogue.h"

namespace tiptoe::scenes {

namespace {

// Delayed callbacks need both tests: a pointer kept in a member can still be set after its object
// has been removed from the display.
bool alive(const eng::DisplayPtr& o) { return o && !o->removed(); }

}  // namespace

// One handler with two outcomes. With the acorns selected the squirrel speaks, even while the hero
// hangs on a trunk; without them he walks to the tree and climbs, unless he is climbing already,
// when nothing happens.
void scene23::useLeftTree() {
  auto hero = gnome();
  auto* bar = sharedInventory();
  if (!hero) return;
  // Selected, not just carried: with the acorns in the bar but not chosen, the tree is still
  // climbed.
  const bool nutsHeld = bar && bar->isSelected(kNutsItem);
  if (!hero->climbing() && !nutsHeld) {
    const float x = leftTree->x;
    hero->stop();
    hero->disableKeyInput();
    // The keys are off during the walk so that input cannot redirect him, and come back on
    // arrival, before the climb starts. The hero is fetched again in each callback because time
    // has passed since the use.
    hero->goTo(x, whileHere([this, x] {
      auto h = gnome();
      if (!h) return;
      h->enableKeyInput();
      h->climb(x, cy() + kLeftClimbTopDy, kLeftClimbMs, whileHere([this] {
        if (auto top = gnome()) top->stop();
      }));
    }));
    return;
  }
  // The weak pointer expires when the bubble object is gone, so repeated use does not stack copies
  // of the line.
  if (nutsHeld && squirrelBubble.expired() && squirrel) {
    squirrelBubble = say(kSquirrelNuts, squirrel->x + 30, squirrel->y - 35);
  }
}

void scene23::useRightTree() {
  auto hero = gnome();
  if (!hero || hero->climbing()) return;
  const float x = rightTree->x;
  hero->stop();
  hero->disableKeyInput();
  hero->goTo(x, whileHere([this, x] {
    auto h = gnome();
    if (!h) return;
    h->enableKeyInput();
    h->stop();
    // The climb ends at the height of the centre, 15 units above the umbrella's position.
    h->climb(x, cy() + kRightClimbTopDy, kRightClimbMs, whileHere([this] {
      auto top = gnome();
      if (!top) return;
      // Up there the umbrella hangs within reach; once it is taken he stays on the trunk.
      if (!alive(umbrella)) return;
      top->endClimb(0, 0);
      top->stop();
      takeUmbrella();
    }));
  }));
}

// Reached in two ways, by using the umbrella itself and from the top of the right tree. Whichever
// comes second finds the member empty and does nothing, so the bar gets one umbrella.
void scene23::takeUmbrella() {
  if (!alive(umbrella)) return;
  auto taken = std::move(umbrella);
  umbrella.reset();
  if (auto* bar = sharedInventory()) bar->addItem(kUmbrella, kUmbrellaItem);
  taken->removeSelf();
  eng::log("scene23: umbrella taken");
}

void scene23::useResin() {
  auto hero = gnome();
  if (!hero) return;
  // The swap waits for the 2000 ms of work. The callback captures nothing of the scene, so it
  // needs no whileHere.
  hero->doSth(
      [] {
        auto* bar = sharedInventory();
        // The glasses may have gone meanwhile (given to the fox while he worked).
        if (!bar || !bar->contains(kGlassesItem)) return;
        bar->useItem(kGlassesItem);
        bar->addItem(kFixedGlasses, kFixedGlassesItem);
        eng::log("scene23: glasses mended");
      },
      kResinWorkMs);
}

void scene23::askMole() {
  auto hero = gnome();
  if (!hero || (moleBubble && !moleBubble->removed())) return;
  hero->disableKeyInput();
  hero->goTo(cx() + kMoleStandDx, whileHere([this] {
    auto h = gnome();
    if (!h) return;
    // He stands at the centre, to the right of the mole at -90; a step left followed at once by a
    // stop turns him towards it.
    h->go(Direction::Left);
    h->stop();
    moleBubble = Dialog::create(objects, mole->x + 30, mole->y - 35, IItem::kThoughtScale, IItem::kThoughtStyle,
                                {kMoleAsks});
    // Closing the bubble moves the mole to its next stage: from now on it requires the umbrella
    // and has a new handler. The keys, off since the walk began, also return here.
    moleBubble->closeEvent = [this](Dialog&, bool) {
      moleBubble.reset();
      if (alive(mole)) {
        if (auto item = mole->iparent()) item->requiredItem = RequiredItem{kUmbrellaItem, kUmbrella};
        mole->onUse = [this](auto&, auto&) {
          giveMoleUmbrella();
          return true;
        };
      }
      if (auto back = gnome()) back->enableKeyInput();
      eng::log("scene23: the mole wants shade");
    };
    eng::log("scene23: the mole asks");
  }));
}

void scene23::giveMoleUmbrella() {
  // Set before anything else happens, so a second call cannot spend another umbrella or start the
  // tweens again.
  if (moleServed) return;
  moleServed = true;
  auto* bar = sharedInventory();
  if (bar) bar->useItem(kUmbrellaItem);

  heldUmbrella = eng::newImage(objects, kUmbrella);
  // The anchor, about 0.31 across and 0.09 down the picture, is the point placed at x, y and the
  // pivot of the swing from -150 to -160 degrees.
  heldUmbrella->anchorX = 65.0f / 209.0f;
  heldUmbrella->anchorY = 18.0f / 197.0f;
  heldUmbrella->x = mole->x;
  heldUmbrella->y = mole->y + 20;
  heldUmbrella->xScale = heldUmbrella->yScale = kHeldUmbrellaScale;
  heldUmbrella->rotation = kUmbrellaStartRotation;
  clock().tween(heldUmbrella, eng::TweenOptions::over(kUmbrellaSwingMs, easing::sin)
                                  .set(eng::TweenProp::rotation, kUmbrellaEndRotation));

  // Both moves are relative: 15 down, then 15 up, which brings the mole back to its starting
  // height. With the wait between them they take 200 + 1600 + 200 = 2000 ms, equal to kMoleWorkMs,
  // so it is up again about when it says thanks.
  auto duck = eng::TweenOptions::over(kMoleDuckMs).set(eng::TweenProp::y, kMoleDuck);
  duck.delta = true;
  duck.onComplete = [this](const eng::DisplayPtr&) {
    clock().after(kMoleUpAfterMs, [this] {
      if (!alive(mole)) return;
      auto up = eng::TweenOptions::over(kMoleDuckMs).set(eng::TweenProp::y, -kMoleDuck);
      up.delta = true;
      clock().tween(mole, up);
    });
  };
  clock().tween(mole, duck);

  eng::log("scene23: the mole has its umbrella");
  if (auto hero = gnome()) {
    hero->doSth(whileHere([this] {
                  if (!alive(mole)) return;
                  say(kMoleThanks, mole->x + 50, mole->y - 35, [this] { moleGivesGlasses(); });
                  // say() has just added the bubble to the same group, so the umbrella is raised
                  // over it again.
                  if (alive(heldUmbrella)) heldUmbrella->toFront();
                }),
                kMoleWorkMs);
  }
}

void scene23::moleGivesGlasses() {
  if (alive(glasses) || !alive(mole)) return;
  dropPickUp(glasses, kGlasses, kGlassesItem, mole->x + 30, mole->y + 10, 0.1f);
}

void scene23::dropPickUp(std::shared_ptr<UseSpot>& slot, const char* picture, const char* item, float x, float y,
                         float scale) {
  slot = place(picture, x, y, scale);
  // The handler keeps a reference to the slot and runs long after this call returns, so the slot
  // must be a member of the scene and never a local variable.
  slot->onUse = [this, &slot, picture, item](auto&, auto&) {
    takePickUp(slot, picture, item);
    return true;
  };
}

void scene23::takePickUp(std::shared_ptr<UseSpot>& slot, const char* picture, const char* item) {
  if (!alive(slot)) return;
  // Moving the pointer out empties the slot first, so a repeated call stops at the alive() test,
  // while the local copy keeps the object valid until it is removed.
  auto taken = std::move(slot);
  if (auto* bar = sharedInventory()) bar->addItem(picture, item);
  taken->removeSelf();
  eng::log(std::string("scene23: ") + item + " taken");
}

// The bar decides the answer, tested in order: cracked glasses are refused, mended ones are
// traded, and with neither the two just greet each other. After the trade further uses do nothing.
void scene23::useFox() {
  auto hero = gnome();
  auto* bar = sharedInventory();
  if (!hero || !bar || foxTraded) return;
  const float x = fox->x + kFoxLineDx, y = fox->y + kFoxLineDy;
  if (bar->contains(kGlassesItem)) {
    // The fox cannot be used again until this line closes, which keeps refusals from piling up.
    if (auto item = fox->iparent()) item->disable();
    foxBubble = say(
        kFoxBroken, x, y,
        [this] {
          if (auto item = alive(fox) ? fox->iparent() : nullptr) item->enable();
        },
        true);
    eng::log("scene23: the fox turns the cracked glasses down");
    return;
  }
  if (bar->contains(kFixedGlassesItem)) {
    bar->useItem(kFixedGlassesItem);
    foxTraded = true;
    foxBubble = say(kFoxThanks, x, y, [this] { foxGivesNuts(); }, true);
    eng::log("scene23: the fox takes the mended glasses");
    return;
  }
  hero->disableKeyInput();
  // He stops at +280, 50 units left of the fox, and turns right to face it. He stays busy and
  // without keys through both lines; the closing of the fox's line releases him.
  hero->goTo(cx() + kFoxStandDx, whileHere([this] {
    auto h = gnome();
    if (!h) return;
    h->go(Direction::Right);
    h->stop();
    h->setBusy(true);
    // The position 0, 0 is a placeholder, since stickTo() below ties the bubble to the hero.
    auto hello = say(kHeroHello, 0, 0, [this] {
      if (!alive(fox)) return;
      foxBubble = say(
          kFoxBlind, fox->x + kFoxLineDx, fox->y + kFoxLineDy,
          [this] {
            if (auto back = gnome()) {
              back->enableKeyInput();
              back->setBusy(false);
            }
          },
          true);
    });
    hello->stickTo(h, 20, -50);
  }));
  eng::log("scene23: the fox is asked");
}

void scene23::foxGivesNuts() {
  if (alive(nuts) || !alive(fox)) return;
  dropPickUp(nuts, kAcorns, kNutsItem, fox->x - 20, fox->y - 5, 0.08f);
}

}  // namespace tiptoe::scenes
