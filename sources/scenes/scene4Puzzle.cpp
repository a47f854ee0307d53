// The puzzle of the bird-cage room: the entry walk knocks cup 4 off the table and the opening
// talk follows; the hero climbs the chain to the shelf, opens the key cabinet, takes the key
// and the weight, hangs the weight on the chain, pulls the nail so that the cage sinks slowly
// onto the table, opens the window (after pushing the pot along the sill) and opens the cage:
// the bird talks and flies out, and the level is complete. Every loud fault fills the meter.
#include "anim/Easing.h"
#include "anim/Tween.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "physics/Physics.h"
#include "sources/base/customAudio.h"
#include "sources/characters/Parrot/Class.h"
#include "sources/characters/bird/Bird.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/devices/FlowerPot/FlowerPot.h"
#include "sources/devices/Window2/Class.h"
#include "sources/items/BreakableObject/Object.h"
#include "sources/items/key/Key.h"
#include "sources/other/Platform/Class.h"
#include "sources/other/interactive_item.h"
#include "sources/base/UseSpot.h"
#include "sources/scenes/scene4.h"
#include "sources/sharedData.h"
#include "sources/ui/Inventory/Inventory.h"

namespace tiptoe::scenes {

namespace {

// Uses who for both middle fields of the row and leaves the action empty; the talks fill in the
// action of their last row only.
ConversationRow row(const char* side, const char* who, const char* key) { return {side, who, who, key, {}}; }

// Falls back to the shared gnome when the user is null or another kind of character. The result
// can still be null, so callers check it.
std::shared_ptr<Gnome> asHero(const std::shared_ptr<Character>& user) {
  if (auto hero = std::dynamic_pointer_cast<Gnome>(user)) return hero;
  return sharedData().gnome;
}

// The room's sounds, loaded once.
struct RoomSounds {
  explicit RoomSounds(eng::Engine&)
      : cabinet(gameAudio().loadSfx(scene4::kCabinetSound)),
        bump(gameAudio().loadSfx(scene4::kBumpSound)),
        trapdoor(gameAudio().loadSfx(scene4::kTrapdoorSound)) {}
  eng::AudioHandle cabinet, bump, trapdoor;
};
// The engine's service holds the one RoomSounds, so every caller gets the same handles.
RoomSounds& sounds() { return eng::Engine::current().service<RoomSounds>(); }

}  // namespace

// Asking for the service is enough to load the sounds; the scene's constructor does it so that the
// first use finds them ready.
void scene4::loadSounds() { sounds(); }

// --- the weight and the chain ---

bool scene4::useWeight(const std::shared_ptr<Character>& user) {
  auto hero = asHero(user);
  if (!hero) return false;
  // The weight is picked up in the callback, not at once. The weak handle and the removed() check
  // make a second, overlapping use do nothing, so the inventory receives one weight.
  std::weak_ptr<UseSpot> weak = weightProp;
  hero->doSth(
      [weak] {
        auto weight = weak.lock();
        if (!weight || weight->removed()) return;
        if (auto* bar = sharedInventory()) bar->addItem(kWeightIcon, kWeightItem);
        eng::log("scene4: weight taken");
        weight->removeSelf();
      },
      500);
  return true;
}

// The selected item decides between two actions at the same spot: with the weight selected the
// hero walks over and hangs it, otherwise he climbs. A hero already climbing is turned away, as is
// a call made without a chain end.
bool scene4::useChain(const std::shared_ptr<Character>& user) {
  auto hero = asHero(user);
  if (!hero || hero->climbing() || !rig.chainDock) return false;
  auto* bar = sharedInventory();
  const float dockX = rig.chainDock->x;
  if (bar && bar->isSelected(kWeightItem)) {
    // The item is used before the walk starts, while the selection is still known to be the
    // weight.
    bar->useSelectedItem();
    hero->disableKeyInput();
    hero->goTo(dockX, [this] {
      auto hero = gnome();
      if (!hero) return;
      hero->doSth(
          [this] {
            rig.hangWeight(*this);
            eng::log("scene4: weight on the chain");
            // Keys were switched off before the walk and come back only here, once the weight
            // hangs, so the player cannot steer the hero away halfway.
            if (auto h = gnome()) h->enableKeyInput();
          },
          2000);
    });
    return false;
  }
  hero->disableKeyInput();
  const float top = stage.cy - 100;
  hero->goTo(dockX, [this, dockX, top] {
    auto hero = gnome();
    if (!hero) return;
    // Here the keys come back on arrival, before the climb starts, since only the walk to the
    // chain has to run undisturbed.
    hero->enableKeyInput();
    hero->climb(dockX, top, 9000, {});
  });
  return false;
}

// --- the key cabinet ---

bool scene4::useCabinetDoor() {
  // A door already open reports success without a second sound, noise or animation.
  if (cabinetOpen) return true;
  cabinetOpen = true;
  gameAudio().playSfx(sounds().cabinet);
  makeNoise(kCabinetNoise);
  eng::log("scene4: cabinet open");
  // Corners 2 and 3 shift together by -60 on one axis and by 15 and -15 on the other, which makes
  // the flat picture look like a door swinging open.
  auto o = eng::TweenOptions::over(500)
               .set(eng::cornerProp(2, 0), -60)
               .set(eng::cornerProp(2, 1), 15)
               .set(eng::cornerProp(3, 0), -60)
               .set(eng::cornerProp(3, 1), -15);
  // The key starts disabled and becomes usable only when the door has finished opening. Without a
  // door picture there is nothing to wait for, so it is enabled at once.
  o.onComplete = [this](const eng::DisplayPtr&) { enableKey(); };
  if (cabinetDoor && cabinetDoor->picture) clock().tween(cabinetDoor->picture, o);
  else enableKey();
  return true;
}

// --- the nail and the cage ---

bool scene4::useNail(const std::shared_ptr<Character>& user) {
  auto hero = asHero(user);
  if (!hero) return false;
  hero->disableKeyInput();
  // The nail sits at cx + 57.75, so the hero stops 12.75 to the left of it.
  hero->goTo(stage.cx + 45, [this] {
    auto hero = gnome();
    if (!hero) return;
    hero->doSth(
        [this] {
          rig.release();
          // The chain goes out of use as soon as the rig is released, so nobody can climb it or
          // hang the weight while the cage is moving.
          if (rig.chainDock) rig.chainDock->disable();
          eng::log(rig.weighted() ? "scene4: nail pulled with the weight" : "scene4: nail pulled");
          if (nail && !nail->removed()) {
            // The nail drops from cy + 30 to cy + 143, a fall of 113, and turns from 15 degrees to
            // level while it bounces.
            clock().tween(nail, eng::TweenOptions::over(800, eng::easing::outBounce)
                                    .set(eng::TweenProp::y, stage.cy + 143)
                                    .set(eng::TweenProp::rotation, 0));
          }
          if (auto h = gnome()) h->enableKeyInput();
        },
        2000);
  });
  return true;
}

// Called by the rig with the cage's speed at touchdown. A hard landing returns early, so the cage
// stays disabled and cannot be opened; a soft one makes it usable.
void scene4::cageLanded(float downwardSpeed) {
  if (rig.chainDock) rig.chainDock->disable();
  if (isHardLanding(downwardSpeed)) {
    eng::log("scene4: cage landed hard at " + std::to_string(static_cast<int>(downwardSpeed)));
    // This scene's own listener answers the event by shaking the camera. The noise that follows is
    // 1, a whole meter, so a single hard landing is enough to raise the alarm.
    eng::runtime().dispatch("explosion");
    makeNoise(kHardLandingNoise);
    return;
  }
  eng::log("scene4: cage landed softly at " + std::to_string(static_cast<int>(downwardSpeed)));
  if (rig.cage) rig.cage->enable();
  // The flag limits the thump and its 0.15 of noise to the first soft landing; later contacts only
  // enable the cage again.
  if (!cageSoundPlayed) {
    cageSoundPlayed = true;
    gameAudio().playSfx(sounds().bump);
    makeNoise(kSoftLandingNoise);
  }
}

bool scene4::useCage(const std::shared_ptr<Character>& user) {
  auto hero = asHero(user);
  if (!hero) return false;
  if (auto* bar = sharedInventory()) bar->useSelectedItem();
  hero->stop();
  hero->doSth(
      [this] {
        openCageDoor();
        if (rig.padlock && !rig.padlock->removed()) rig.padlock->removeSelf();
      },
      2000);
  return true;
}

void scene4::openCageDoor() {
  if (cageDoorOpen) return;
  cageDoorOpen = true;
  // From here updateBird() stops pinning the bird to the cage, which would otherwise override its
  // flight.
  birdFree = true;
  eng::log("scene4: cage open");
  if (rig.birdCageDoor)
    clock().tween(rig.birdCageDoor, eng::TweenOptions::over(500).set(eng::TweenProp::x, rig.birdCageDoor->x - 15));
  makeNoise(kCageDoorNoise);
  gameAudio().playSfx(sounds().trapdoor);
  // The wait equals the door's 500 slide, so the bird leaves once the door has moved its 15 to the
  // left.
  clock().after(500, [this] { birdOutOfTheCage(); });
}

// --- talks ---

void scene4::openingTalk() {
  // The flag is set before the talk starts, so a repeated call cannot open it twice.
  if (dialogShown) return;
  dialogShown = true;
  takeControl();
  ConversationRows rows{row("right", "doctor", "l3_d1_i1"), row("right", "parrot", "l3_d1_i2"),
                        row("left", "gnome", "l3_d1_i3"), row("right", "parrot", "l3_d1_i4")};
  rows.back().action = [this] { handBack(); };
  playConversation(std::move(rows));
}

void scene4::birdTalk() {
  takeControl();
  ConversationRows rows{row("right", "redBird", "l3_d2_i1"), row("left", "gnome", "l3_d2_i2"),
                        row("right", "redBird", "l3_d2_i3"), row("left", "gnome", "l3_d2_i4")};
  // Control is not handed back after the last row: the escape follows directly and ends the level.
  rows.back().action = [this] {
    clearConversation();
    escape();
  };
  playConversation(std::move(rows));
}

// --- the cups ---

void scene4::cupContact(const std::weak_ptr<BreakableObject>& weak, CupState& state, eng::CollisionEvent& e,
                        bool opensTheTalk) {
  auto cup = weak.lock();
  // Only the start of a contact counts, and a broken cup ignores whatever its pieces hit next.
  if (!cup || state.broken || e.phase != "began") return;
  auto hero = gnome();
  if (!state.gnomeColision && hero && e.other == hero.get() && cup->isSensorRect(e.self)) {
    state.gnomeColision = true;
    // The cup inherits half the hero's horizontal speed: 120 gives a push of 60. It is read now
    // because the hero may have slowed by the time the delayed step runs.
    const float push = eng::physics().body(*hero).linearVelocity().x * 0.5f;
    // The delay moves the body changes out of the collision callback. The cup then stops being a
    // sensor, so that it can hit the chair or the floor.
    clock().after(50, [weak, push] {
      auto cup = weak.lock();
      if (!cup) return;
      cup->fallDown();
      cup->setSensor(false);
      cup->setLinearVelocity(push, 0);
    });
    return;
  }
  if (!cup->isPiece(e.self) || !cupBreaksOn(e.other)) return;
  // Set first, so several pieces landing together count as one shattering. Each cup adds 0.7: one
  // leaves the meter below full, while two in quick succession ask for 1.4.
  state.broken = true;
  ++shatteredCups;
  eng::log(std::string("scene4: cup shattered on the ") + (e.other == static_cast<const eng::DisplayObject*>(stage.chairTop.get()) ? "chair" : "floor"));
  cup->playShatterSfx();
  cup->removeJoints();
  makeNoise(kCupNoise);
  if (opensTheTalk) clock().after(500, [this] { openingTalk(); });
}

bool scene4::cupBreaksOn(const eng::DisplayObject* other) const {
  const eng::DisplayObject* chair = stage.chairTop.get();
  // A null object matches nothing, even if the chair or the floor has not been set.
  return other && (other == chair || other == sharedData().floor.get());
}

// --- the key ---

void scene4::enableKey() {
  if (roomKey && !roomKey->removed()) roomKey->enable();
}

// --- the bird ---

void scene4::updateBird(const FrameEvent& frame) {
  if (!redBird || redBird->removed()) return;
  redBird->update(frame.delta);
  // While caged, the bird copies the cage's position and rotation each frame, so it swings and
  // sinks along with it. Its own animation has already been updated above and continues after it
  // is free.
  if (birdFree || !rig.cage) return;
  if (auto group = redBird->group()) {
    group->x = rig.cage->x;
    group->y = rig.cage->y;
    group->rotation = rig.cage->rotation;
  }
}

void scene4::birdOutOfTheCage() {
  if (redBird && !redBird->removed()) {
    stage.windowGroup->insert(redBird);
    redBird->insertToGroup(stage.windowGroup);
  }
  // An open window with room left in the meter leads to the talk, and a shut one sends the bird
  // into the glass. With the window open and the meter full nothing starts, because the alarm
  // takes over.
  const bool open = window && window->isOpen;
  if (open && noiseLevel() < 1) birdTalk();
  else if (!open) birdAgainstTheGlass();
}

void scene4::birdAgainstTheGlass() {
  if (!redBird || !window) return;
  eng::log("scene4: the bird flies at the shut window");
  redBird->start();  // the flying skeleton shows from here on: it is the one to move
  auto group = redBird->group();
  if (!group) return;
  const float wx = window->x, wy = window->y;
  auto fly = eng::TweenOptions::over(1200, eng::easing::inQuad).set(eng::TweenProp::x, wx + 50).set(eng::TweenProp::y, wy - 40);
  std::weak_ptr<Bird> weakBird = redBird;
  // The hit and the end of the 70 drop add 0.5 each, together a full meter, so freeing the bird
  // behind a shut window leads to the alarm.
  fly.onComplete = [this, wy](const eng::DisplayPtr& target) {
    makeNoise(kGlassNoise);
    auto drop = eng::TweenOptions::over(300, eng::easing::inQuad).set(eng::TweenProp::y, wy + 30);
    drop.onComplete = [this](const eng::DisplayPtr&) { makeNoise(kGlassNoise); };
    clock().tween(target, drop);
  };
  clock().tween(group, fly);
  // The falling pose begins 200 before the 1200 flight ends, just ahead of the impact.
  clock().after(1000, [weakBird] {
    if (auto b = weakBird.lock()) b->fallDown();
  });
}

// --- the window and the pot ---

void scene4::windowOpening() {
  eng::log("scene4: window opening");
  // A pot at its starting place, cx - 167, is left of the cx - 135 limit and falls; pushed to cx -
  // 130 it stays. The 0 passed for a missing pot has no effect, since the first argument is then
  // false.
  if (!potFallsWhenWindowOpens(pot && !pot->removed() && !pot->falling(), pot ? pot->x : 0, stage.cx)) return;
  std::weak_ptr<FlowerPot> weak = pot;
  clock().after(300, [weak] {
    if (auto p = weak.lock(); p && !p->removed()) p->fallDown();
  });
}

// --- the escape and the level's end ---

void scene4::escape() {
  eng::log("scene4: the bird flies out");
  if (redBird && window) {
    redBird->start();  // the flying skeleton shows from here on: it is the one to move
    if (auto group = redBird->group()) {
      group->y -= 10;
      auto fly = eng::TweenOptions::over(1200, eng::easing::inQuad)
                     .set(eng::TweenProp::x, window->x - 80)
                     .set(eng::TweenProp::y, window->y - 20);
      fly.onComplete = [](const eng::DisplayPtr& target) { target->alpha = 0; };
      clock().tween(group, fly);
      std::weak_ptr<Bird> weakBird = redBird;
      // Halfway through the 1200 flight the pot and the bird move into the window's own group.
      // Everything is checked again because any of it may have gone during the wait.
      clock().after(600, [this, weakBird] {
        auto bird = weakBird.lock();
        if (!window || window->removed() || !window->birdGroup) return;
        if (pot && !pot->removed()) window->birdGroup->insert(pot);
        if (!bird || bird->removed()) return;
        window->birdGroup->insert(bird);
        if (auto g = bird->group()) window->birdGroup->insert(g);
      });
    }
  }
  if (auto hero = gnome()) {
    hero->setBusy(true);
    hero->disableKeyInput();
  }
  // The 2000 delay outlasts the 1200 flight, so the bird has vanished before the level is wrapped
  // up.
  completeLevel(kLevel, kSummaryDelayMs);
}

}  // namespace tiptoe::scenes
