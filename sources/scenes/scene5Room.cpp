// Building the cloakroom: shelves, coats and pockets, the gecko, the suitcase, the cage, the
// coat-stand legs and the decoration, in the room's drawing order.
#include "core/Log.h"
#include "files/Random.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/devices/Clock/Clock.h"
#include "sources/items/sample_tube.h"
#include "sources/other/Platform/Class.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/cloakroom/CatCage.h"
#include "sources/scenes/cloakroom/Gecko.h"
#include "sources/scenes/cloakroom/Suitcase.h"
#include "sources/base/UseSpot.h"
#include "sources/scenes/scene5.h"

namespace tiptoe::scenes {

namespace {

eng::ImagePtr decoration(const eng::GroupPtr& layer, const std::string& file, float x, float y) {
  auto picture = eng::newImage(layer, std::string(scene5::kFolder) + file);
  picture->xScale = picture->yScale = scene5::s;
  picture->x = x;
  picture->y = y;
  return picture;
}

}  // namespace

// Objects made later in the same layer are drawn over earlier ones, so moving a line here changes
// what covers what. Some steps also depend on earlier ones: the tools spot reads the suitcase's
// position, and the leg spots take the leg pictures as their avatars.
void scene5::buildRoom() {
  const float cx = stage.cx, cy = stage.cy;
  auto& room = stage.room;
  auto& back = stage.back;

  // Behind the room: the leg areas, the upper shelf and the can.
  auto upperShelf = Platform::create(back, cx + 175, cy - 63, 150, 5);
  upperShelf->init(*this);
  platforms.push_back(upperShelf);

  // The room, back to front.
  for (auto [dx, dy, w] : {std::array<float, 3>{155, -3, 200}, std::array<float, 3>{-255, -28, 100}}) {
    auto shelf = Platform::create(room, cx + dx, cy + dy, w, 5);
    shelf->init(*this);
    platforms.push_back(shelf);
  }
  auto tube1 = placeTube(room, "sc5_1", cx + 90, cy + 122, 50, 0.35f);
  // Made between the first tube and the shoes, so the cage is drawn over that tube and under the
  // coat stand. buildCage() also makes the cat, which starts inside the cage.
  buildCage();
  wallClock = Clock::create(room, cx - 120, cy - 95, s);
  buildThings();
  decoration(room, "kapelusz2.png", cx + 210, cy - 15);
  decoration(room, "rekawiczki.png", cx + 80, cy - 2);
  decoration(room, "buty.png", cx + 90, cy + 128);
  auto tube2 = placeTube(room, "sc5_2", cx + 40, cy + 120, 40, 0.4f);
  decoration(room, "stojak_z_wieszakami.png", cx - 62, cy + 38);
  // The pockets and the gecko go over the coat stand's picture but under its two legs, which are
  // added next.
  buildPockets();
  auto leftLegPicture = decoration(room, "lewa_noga_stojaka.png", cx - 166, cy + 47);
  auto rightLegPicture = decoration(room, "prawa_noga_stojaka.png", cx + 47, cy + 47);

  suitcase = Suitcase::create(room, cx - 190, cy + 142, s);
  suitcase->onUse = [this](auto&, auto&) {
    openSuitcaseLock();
    return false;
  };
  addObject(suitcase);
  // Placed by offsets from the suitcase, so the two move together if the suitcase's coordinates
  // change. The spot has no picture of its own and uses the one inside the suitcase.
  toolsSpot = UseSpot::create(room, suitcase->x + Suitcase::kToolsX, suitcase->y + Suitcase::kToolsY, 50);
  toolsSpot->name = "tools";
  toolsSpot->avatar = suitcase->tools;
  toolsSpot->onUse = [this](auto&, auto&) {
    takeTools();
    return true;
  };
  addObject(toolsSpot);
  // Stays disabled until suitcaseUnlocked() enables it, so the tools can't be taken through the
  // closed lid.
  toolsSpot->disable();

  auto tube3 = placeTube(room, "sc5_3", cx + 170, cy - 74, 50, std::nullopt);
  // Only the two floor tubes become static sensors: gravity does not move them, and they report
  // contacts without blocking anything. Tube 3 on the upper shelf is left out and keeps the body
  // it was created with.
  for (const auto& tube : {tube1, tube2}) {
    if (!tube) continue;
    tube->addTwist();
    tube->body().setType(eng::BodyType::Static);
    tube->body().setSensor(true);
  }
  if (tube1)
    if (auto item = tube1->iparent()) item->shineIntensity = 3;
  for (const auto& tube : {tube3, tube2, tube1})
    if (tube) tubes.push_back(tube);
  makeParrot(room, 0, 0);

  // The leg areas glow through the leg pictures; only the right leg is offered.
  rightLeg = UseSpot::create(back, cx + 47, cy + 30, 35, 0, 120);
  rightLeg->name = "rightLeg";
  rightLeg->avatar = rightLegPicture;
  rightLeg->actionType = ActionType::CLIMB;
  rightLeg->jumpUse = true;
  rightLeg->onUse = [this](auto&, auto&) {
    climbLeg();
    return false;
  };
  addObject(rightLeg);
  // Gets neither a use handler nor an addObject() call, unlike the right leg.
  leftLeg = UseSpot::create(back, cx - 167, cy + 40, 0);
  leftLeg->name = "leftLeg";
  leftLeg->avatar = leftLegPicture;
  for (auto& leg : {rightLeg, leftLeg}) {
    // The strip is invisible but still hit-testable, so touches count over a 15 by 210 area along
    // the leg although nothing is drawn there.
    auto area = eng::newRect(leg.get(), 0, 0, 15, 210);
    area->isVisible = false;
    area->isHitTestable = true;
  }
}

// The tube is drawn at the depth where this is called, so the calls are spread through
// buildRoom(). anchorX shifts only the picture against the tube's position; without a value the
// picture keeps its own anchor.
std::shared_ptr<SampleTube> scene5::placeTube(const eng::GroupPtr& layer, const char* kind, float x, float y,
                                              float radius, std::optional<float> anchorX) {
  auto tube = SampleTube::create(x, y, kind);
  tube->name = std::string("tube ") + kind;
  if (anchorX) tube->picture->anchorX = *anchorX;
  layer->insert(tube);
  addObject(tube);
  addInteractiveItem(tube, radius);
  return tube;
}

// One PocketRules object is shared by the gecko and plugPocket(), so both work from the same
// state. The offsets become room coordinates here: pocket 4 has {5, 73}, so its centre is (cx + 5,
// cy + 73), and its picture sits 12 lower, at cy + 85.
void scene5::buildPockets() {
  const float cx = stage.cx, cy = stage.cy;
  std::array<PocketRules::Pocket, PocketRules::kCount> centres{};
  for (size_t i = 0; i < centres.size(); ++i) centres[i] = {cx + kPocketOffsets[i][0], cy + kPocketOffsets[i][1], true};
  pocketRules = std::make_shared<PocketRules>(centres);

  // Drawn in the same numbering from 1 that plugPocket() and pocketRules use.
  const int start = eng::random().range(1, PocketRules::kCount);
  // The gecko's callback holds a plain this, so it checks the weak pointer before touching the
  // scene. It asks for the hero anew at each call and returns no position once the hero is gone.
  std::weak_ptr<CustomScene> weakScene = weak_from_this();
  gecko = Gecko::create(stage.room, pocketRules, start, clock(), [this, weakScene]() -> std::optional<eng::Vec2> {
    if (weakScene.expired()) return std::nullopt;
    auto hero = gnome();
    if (!hero || hero->gone()) return std::nullopt;
    return eng::Vec2{hero->x, hero->y};
  });

  // The gecko already exists, so these pocket pictures are drawn over it and can hide it.
  for (int id = 1; id <= PocketRules::kCount; ++id) {
    const auto& p = pocketRules->pocket(id);
    auto pocket = UseSpot::withPicture(stage.room, std::string(kFolder) + "kieszen" + std::to_string(id) + ".png", p.x,
                                       p.y + kPocketPictureDy, s, kPocketRadius, 0, kPocketItemDy);
    pocket->name = "pocket" + std::to_string(id);
    pocket->actionType = ActionType::USE;
    pocket->requiredItem = RequiredItem{kTubeItem, ""};
    pocket->onUse = [this, id](auto&, auto&) {
      plugPocket(id);
      return true;
    };
    addObject(pocket);
    pockets[static_cast<size_t>(id - 1)] = pocket;
  }
  // Created after the pockets, so that the plugs faded in by plugPocket() appear over the pocket
  // pictures.
  pluggedPockets = eng::newGroup(stage.room);
  pluggedPockets->name = "pluggedPockets";
}

}  // namespace tiptoe::scenes
