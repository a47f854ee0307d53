// The objects of the bird-cage room, placed and registered in the order their items are
// offered on a tie: the window's sash, the key, the key-cabinet door, the chain end, the cage,
// the nail, the weight and the flower pot. The cups, hanging in place until the hero touches
// them, come last, then the parrot.
#include "core/Log.h"
#include "sources/characters/bird/Bird.h"
#include "sources/devices/FlowerPot/FlowerPot.h"
#include "sources/devices/Weight/Class.h"
#include "sources/devices/Window2/Class.h"
#include "sources/items/BreakableObject/Object.h"
#include "sources/items/key/Key.h"
#include "sources/other/interactive_item.h"
#include "sources/base/UseSpot.h"
#include "sources/scenes/scene4.h"
#include "sources/ui/Inventory/Inventory.h"

namespace tiptoe::scenes {

namespace {

// Cup pieces fall through the table top and the ledges, never touch the hero, and stop on the
// chair top, the floor and the walls.
constexpr eng::CollisionFilter kCupFilter{32768, 4063, 0};

}  // namespace

void scene4::buildObjects() {
  const float cx = stage.cx, cy = stage.cy;

  window = Window2::create(stage.windowGroup, cx - 133, cy - 54, s);
  window->openCallback = [this](Window2&) { windowOpening(); };
  addObject(window);

  roomKey = Key::create(cx + 186, cy - 89);
  stage.keyLayer->insert(roomKey);
  addObject(roomKey);
  if (auto item = addInteractiveItem(roomKey, 50)) {
    item->setPriority(4);
    item->disable();
  }

  cabinetDoor = UseSpot::create(stage.doorLayer, cx + 188, cy - 91);
  cabinetDoor->addPicture(kDoorPicture, 0.32f);
  cabinetDoor->name = "keyShelfDoor";
  cabinetDoor->actionType = ActionType::USE;
  cabinetDoor->onUse = [this](const std::string&, const std::shared_ptr<Character>&) { return useCabinetDoor(); };
  addObject(cabinetDoor);
  if (auto item = cabinetDoor->iparent()) item->setPriority(4);

  // The bird sits behind the cage's bars: made before the cage, in the same layer.
  try {
    redBird = Bird::create(0.065f, true);
    stage.windowGroup->insert(redBird);
    redBird->update(0);
  } catch (const std::exception& e) {
    eng::log(std::string("scene4: no bird: ") + e.what());
    redBird.reset();
  }

  rig.build(*this, stage);
  rig.onLanding = [this](float speed) { cageLanded(speed); };
  auto& dock = *rig.chainDock;
  dock.radius = 30;
  dock.offsetY = 20;
  dock.actionTypeOf = [] {
    auto* bar = sharedInventory();
    return std::optional<ActionType>(chainActionType(bar && bar->isSelected(kWeightItem)));
  };
  dock.onUse = [this](const std::string&, const std::shared_ptr<Character>& user) { return useChain(user); };
  addObject(rig.chainDock);
  if (auto item = dock.iparent()) {
    item->groupAvatar = stage.chainGroup;
    item->shineIntensity = 0.75;
    item->jumpUseFlag = true;
    item->setPriority(1);
  }
  auto& cage = *rig.cage;
  cage.radius = 45;
  cage.actionType = ActionType::USE;
  cage.avatar = rig.padlock;
  cage.requiredItem = RequiredItem{kKeyItem, kKeyPicture};
  cage.onUse = [this](const std::string&, const std::shared_ptr<Character>& user) { return useCage(user); };
  addObject(rig.cage);
  if (auto item = cage.iparent()) {
    item->setPriority(6);
    item->disable();
  }

  nail = UseSpot::create(stage.nailLayer, cx + 57.75f, cy + 30);
  nail->addPicture(kNailPicture, s);
  nail->name = "nail";
  nail->picture->anchorX = 0.9f;
  nail->rotation = 15;
  nail->radius = 30;
  nail->offsetX = -25;
  nail->actionType = ActionType::USE;
  nail->onUse = [this](const std::string&, const std::shared_ptr<Character>& user) { return useNail(user); };
  addObject(nail);
  if (auto item = nail->iparent()) item->menuOffsetX = -15;

  scales = Weight::create(stage.objects, cx - 220, cy + 105, s);

  weightProp = UseSpot::create(stage.objects, cx + 225, cy - 44);
  weightProp->addPicture(kWeightPicture, s);
  weightProp->name = "weight";
  weightProp->onUse = [this](const std::string&, const std::shared_ptr<Character>& user) { return useWeight(user); };
  addObject(weightProp);

  stage.table = eng::newImage(stage.objects, RoomStage::kTable);
  stage.table->xScale = stage.table->yScale = s;
  stage.table->x = cx + 23;
  stage.table->y = cy + 105;

  pot = FlowerPot::create(stage.objects, cx - 167, cy - 7.5f, s);
  addObject(pot);
  pot->collisionCallback = [this] {
    shakeCamera();
    pot.reset();
  };

  cup4 = buildCup("images/new_scene4/filizanka4.png", 90, 42, cup4State, true);
  cup1 = buildCup("images/new_scene4/filizanka1.png", 160, -36, cup1State, false);
}

std::shared_ptr<BreakableObject> scene4::buildCup(const char* picture, float dx, float dy, CupState& state,
                                                  bool opensTheTalk) {
  auto cup = BreakableObject::create(stage.objects, picture, stage.cx + dx, stage.cy + dy, s, kCupFilter);
  cup->addToScene(*this);
  cup->setSensor(true);
  std::weak_ptr<BreakableObject> weak = cup;
  cup->collision = [this, weak, &state, opensTheTalk](eng::CollisionEvent& e) {
    cupContact(weak, state, e, opensTheTalk);
  };
  return cup;
}

}  // namespace tiptoe::scenes
