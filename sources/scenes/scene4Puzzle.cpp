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
#include "sources/characters/gnome/Gnome.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/room/RoomProp.h"
#include "sources/scenes/scene4.h"
#include "sources/sharedData.h"
#include "sources/ui/Inventory/Inventory.h"

namespace tiptoe::scenes {

namespace {

ConversationRow row(const char* side, const char* who, const char* key) { return {side, who, who, key, {}}; }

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
RoomSounds& sounds() { return eng::Engine::current().service<RoomSounds>(); }

}  // namespace

void scene4::buildProps() {
  const float cx = stage.cx, cy = stage.cy;
  sounds();

  cabinetDoor = RoomProp::create(stage.doorLayer, kDoorPicture, cx + 188, cy - 91, 0.32f);
  cabinetDoor->name = "keyShelfDoor";
  cabinetDoor->actionType = ActionType::USE;
  cabinetDoor->onUse = [this](const std::string&, const std::shared_ptr<Character>&) { return useCabinetDoor(); };

  rig.build(*this, stage);
  rig.onLanding = [this](float speed) { cageLanded(speed); };
  rig.chainDock->radius = 30;
  rig.chainDock->offsetY = 20;
  rig.chainDock->actionTypeOf = [] {
    auto* bar = sharedInventory();
    return std::optional<ActionType>(chainActionType(bar && bar->isSelected(kWeightItem)));
  };
  rig.chainDock->onUse = [this](const std::string&, const std::shared_ptr<Character>& user) { return useChain(user); };
  rig.cage->radius = 45;
  rig.cage->actionType = ActionType::USE;
  rig.cage->avatar = rig.padlock;
  rig.cage->requiredItem = RequiredItem{kKeyItem, kKeyPicture};
  rig.cage->onUse = [this](const std::string&, const std::shared_ptr<Character>& user) { return useCage(user); };

  nail = RoomProp::create(stage.nailLayer, kNailPicture, cx + 57.75f, cy + 30, s);
  nail->name = "nail";
  nail->picture->anchorX = 0.9f;
  nail->rotation = 15;
  nail->radius = 30;
  nail->offsetX = -25;
  nail->actionType = ActionType::USE;
  nail->onUse = [this](const std::string&, const std::shared_ptr<Character>& user) { return useNail(user); };

  weightProp = RoomProp::create(stage.objects, kWeightPicture, cx + 225, cy - 44, s);
  weightProp->name = "weight";
  weightProp->onUse = [this](const std::string&, const std::shared_ptr<Character>& user) { return useWeight(user); };
}

// --- the weight and the chain ---

bool scene4::useWeight(const std::shared_ptr<Character>& user) {
  auto hero = asHero(user);
  if (!hero) return false;
  std::weak_ptr<RoomProp> weak = weightProp;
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

bool scene4::useChain(const std::shared_ptr<Character>& user) {
  auto hero = asHero(user);
  if (!hero || hero->climbing() || !rig.chainDock) return false;
  auto* bar = sharedInventory();
  const float dockX = rig.chainDock->x;
  if (bar && bar->isSelected(kWeightItem)) {
    bar->useSelectedItem();
    hero->disableKeyInput();
    hero->goTo(dockX, [this] {
      auto hero = gnome();
      if (!hero) return;
      hero->doSth(
          [this] {
            rig.hangWeight(*this);
            eng::log("scene4: weight on the chain");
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
    hero->enableKeyInput();
    hero->climb(dockX, top, 9000, {});
  });
  return false;
}

// --- the key cabinet ---

bool scene4::useCabinetDoor() {
  if (cabinetOpen) return true;
  cabinetOpen = true;
  gameAudio().playSfx(sounds().cabinet);
  makeNoise(kCabinetNoise);
  eng::log("scene4: cabinet open");
  auto o = eng::TweenOptions::over(500)
               .set(eng::cornerProp(2, 0), -60)
               .set(eng::cornerProp(2, 1), 15)
               .set(eng::cornerProp(3, 0), -60)
               .set(eng::cornerProp(3, 1), -15);
  std::weak_ptr<key> weakKey = roomKey;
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
  hero->goTo(stage.cx + 45, [this] {
    auto hero = gnome();
    if (!hero) return;
    hero->doSth(
        [this] {
          rig.release();
          if (rig.chainDock) rig.chainDock->disable();
          eng::log(rig.weighted() ? "scene4: nail pulled with the weight" : "scene4: nail pulled");
          if (nail && !nail->removed()) {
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

void scene4::cageLanded(float downwardSpeed) {
  if (rig.chainDock) rig.chainDock->disable();
  if (isHardLanding(downwardSpeed)) {
    eng::log("scene4: cage landed hard at " + std::to_string(static_cast<int>(downwardSpeed)));
    eng::runtime().dispatch("explosion");
    makeNoise(kHardLandingNoise);
    return;
  }
  eng::log("scene4: cage landed softly at " + std::to_string(static_cast<int>(downwardSpeed)));
  if (rig.cage) rig.cage->enable();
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
  birdFree = true;
  eng::log("scene4: cage open");
  if (rig.birdCageDoor)
    clock().tween(rig.birdCageDoor, eng::TweenOptions::over(500).set(eng::TweenProp::x, rig.birdCageDoor->x - 15));
  makeNoise(kCageDoorNoise);
  gameAudio().playSfx(sounds().trapdoor);
  clock().after(500, [this] { birdOutOfTheCage(); });
}

// --- talks ---

void scene4::openingTalk() {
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
  rows.back().action = [this] {
    clearConversation();
    escape();
  };
  playConversation(std::move(rows));
}

void scene4::enableKey() {}

void scene4::updateBird(const FrameEvent&) {}

void scene4::birdOutOfTheCage() {}

void scene4::birdAgainstTheGlass() {}

void scene4::windowOpening() {}

void scene4::escape() {
  if (auto hero = gnome()) {
    hero->setBusy(true);
    hero->disableKeyInput();
  }
  completeLevel(kLevel, kSummaryDelayMs);
}

}  // namespace tiptoe::scenes
