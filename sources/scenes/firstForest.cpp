/*
 * Builds and runs a playable scene in which a log must be crossed and a stone pushed aside before
 * a stick can be taken. onCreate builds the stage first, because the log, stone, stick and parrot
 * go into its gameplay group. Each showing then places the hero in willShow, and the first one
 * walks him in and starts the talk from didShow. After that the stone's move callback switches the
 * stick's required item on and off, and taking the stick lowers the right wall, so update can see
 * the hero pass the edge and leave for the next scene.
 */
#include "sources/scenes/firstForest.h"

#include "core/Log.h"
#include "physics/Physics.h"
#include "sources/base/customAudio.h"
#include "sources/characters/Parrot/Class.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/other/Platform/Class.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/SceneNames.h"
#include "sources/scenes/forest/ForestObjects.h"
#include "sources/base/UseSpot.h"
#include "sources/scenes/forest/Stone.h"
#include "sources/controls/controls.h"
#include "sources/sharedData.h"
#include "sources/ui/HintDialog/Class.h"
#include "sources/ui/Inventory/Inventory.h"

namespace tiptoe::scenes {

namespace {

constexpr float W = ForestStage::W, H = ForestStage::H, s = ForestStage::kArtScale;

// The drop sound of the entry talk, loaded once.
struct DropSound {
  // The constructor does the loading, so the first request for this service decides when the file
  // is read.
  explicit DropSound(eng::Engine&) : sound(gameAudio().loadSfx(firstForest::kDropSound)) {}
  eng::AudioHandle sound;
};

}  // namespace

// Requesting DropSound here gets the sound loaded before the talk needs it. The restart data
// starts from this scene and names both halves of the level, so the stick puzzle and the fox begin
// again together.
firstForest::firstForest() {
  ownName = names::kFirstForest;
  restartData = ResetData{names::kFirstForest, {names::kFirstForest, names::kFoxForest}};
  eng::Engine::current().service<DropSound>();
}

void firstForest::onCreate(eng::SceneEvent&) {
  dialogShown = false;
  switching = false;
  stage.build(*this);
  takeHero();
  buildObjects();
  makeParrot(stage.gameplay, 0, 0);
}

void firstForest::buildObjects() {
  auto& gameplay = stage.gameplay;
  log = eng::newImage(gameplay, "images/firstForest/kloda.png");
  log->xScale = log->yScale = s;
  log->x = 0;
  log->y = 0.35f * H;

  // The "Stone" and "ForestProp" types must be registered before place() looks them up, and
  // findObject() can only find the two by name after that.
  registerForestObjects();
  // Back to front: the stick, then the stone lying on it.
  place({{"ForestProp", 130, 0.35f * H, s,
          {{"picture", "images/firstForest/lom.png"}, {"offsetX", -10}, {"offsetY", 10}}, "stick"},
         {"Stone", 120, 0.31f * H, s, nlohmann::json::object(), "stone"}},
        gameplay.get());
  stick = std::dynamic_pointer_cast<UseSpot>(findObject("stick"));
  stone = std::dynamic_pointer_cast<Stone>(findObject("stone"));
  if (!stick || !stone) return;
  stick->onUse = [this](auto&, auto&) {
    takeStick();
    return true;
  };
  stone->moveCallback = [this] { stoneMoved(); };
  // Pinning works by demanding an item name that this scene never puts in the inventory. It is set
  // by hand because stoneMoved() runs only when the stone moves, and the stone starts at x 120,
  // inside the pinning range of 97 to 177.
  if (auto item = stick->iparent()) item->requiredItem = RequiredItem{kPinned, ""};

  // The log blocks from both sides; a narrow ledge on top of it is what the hero stands on.
  logBlock = eng::newCircle(gameplay, -13, 0.35f * H - 5, 26);
  logBlock->isVisible = false;
  logBlock->name = "logBlock";
  eng::Body block = eng::physics().addBody(
      *logBlock, eng::BodyType::Static,
      {eng::FixtureDef::circle(26).withDensity(1).withFriction(0).withBounce(0)});
  addBodyToScene(block);
  logTop = Platform::create(gameplay, -13, 0.35f * H - 23, 16, 20);
  logTop->init(*this);
}

// The item's requirement is itself the pinned state, so no separate flag has to be kept in step
// with it. A missing stick or item counts as not pinned.
bool firstForest::stickPinned() const {
  auto item = stick ? stick->iparent() : nullptr;
  return item && item->requiredItem && item->requiredItem->name == kPinned;
}

void firstForest::stoneMoved() {
  auto item = stick ? stick->iparent() : nullptr;
  if (!item || !stone) return;
  // Both bounds are exclusive: the stone at 120 pins the stick, while at exactly 97 or 177 the
  // stick is free. The stone's own limits of 60 and 250 leave room to free it on either side.
  const bool pinned = stone->x > kPinLow && stone->x < kPinHigh;
  // The callback comes every frame of a push, so the requirement and the log line change only when
  // a bound is crossed.
  if (pinned == stickPinned()) return;
  if (pinned) item->requiredItem = RequiredItem{kPinned, ""};
  else item->requiredItem.reset();
  eng::log(pinned ? "firstForest: stick pinned" : "firstForest: stick free");
}

// Runs as a chain: walk to the stick, act for 500 ms, then collect it. Key input stays off from
// the start of the walk until the last step, so the player cannot break the chain. The hero is
// fetched again at each step because he may be gone by then, and the weak pointer keeps the
// waiting callbacks from holding the stick alive.
void firstForest::takeStick() {
  sendTutEvent("pickup");
  auto hero = gnome();
  if (!hero) return;
  hero->disableKeyInput();
  std::weak_ptr<UseSpot> weakStick = stick;
  hero->goTo(stick->x, [this, weakStick] {
    auto hero = gnome();
    if (!hero) return;
    hero->doSth(
        [this, weakStick] {
          if (auto h = gnome()) h->enableKeyInput();
          if (auto bar = std::dynamic_pointer_cast<Inventory>(sharedData().inventory)) bar->addItem(kStickIcon, kStickItem);
          disableWall("right");
          eng::log("firstForest: stick taken");
          if (auto st = weakStick.lock()) st->removeSelf();
        },
        500);
  });
}

void firstForest::willShow(eng::SceneEvent& e) {
  auto& shared = sharedData();
  shared.currentScene = shared_from_this();
  auto hero = takeHero();
  // From the left the hero starts at x -350, outside the stage edge at -307.2, so the left wall
  // must be down for him to walk in, and the right one stays up until the stick is taken. Coming
  // back from the other side, he has already earned the right exit and keeps his height.
  if (entryPosition(e) == "left") {
    disableWall("left");
    enableWall("right");
    hero->setPosition(kEntryX, kEntryY);
  } else {
    enableWall("left");
    disableWall("right");
    hero->setPosition(kBackX, hero->y);
  }
  // Before the talk the parrot waits at the centre; on later visits it starts where the hero is.
  if (parrot) parrot->x = dialogShown ? hero->x : 0;
  if (!dialogShown) controls().hide();
  mountHero(stage.gameplay);
  stage.mount(*this);
  logEntry(e, hero->x);
}

void firstForest::didShow(eng::SceneEvent&) {
  eng::composer().removeScene(names::kIntro);
  if (!dialogShown) {
    auto hero = gnome();
    hero->disableKeyInput();
    // The left wall goes up only once the hero is inside at x -100. dialogShown is set before the
    // talk starts, so later showings skip both the walk and the talk.
    hero->goTo(kWalkInX, [this] {
      enableWall("left");
      dialogShown = true;
      entryTalk();
    });
  }
  fadeInScene();
}

void firstForest::entryTalk() {
  ConversationRows rows;
  for (int i = 1; i <= 18; ++i) {
    const bool byParrot = i % 2 == 1 || i >= 17;
    const char* who = byParrot ? "parrot" : "gnome";
    ConversationRow row{byParrot ? "right" : "left", who, who,
                        "l1_d1_i" + std::to_string(i), {}};
    rows.push_back(std::move(row));
  }
  rows[16].action = [] { gameAudio().playSfx(eng::Engine::current().service<DropSound>().sound); };
  rows[17].action = [this] {
    handBack(Tutorial{{"tut_i1", "", {"right"}},
                      {"tut_i2", "", {"jump"}},
                      {"tut_i3", "", {"push"}},
                      {"tut_i4", "", {"pickup"}}});
  };
  playConversation(std::move(rows));
}

void firstForest::update(const FrameEvent& frame) {
  auto hero = gnome();
  if (!hero) return;
  hero->update(frame);
  if (dialogShown) parrotFollow(-0.4f * H);
  // Down on the ground right of the log's middle the log is drawn over the hero, else behind.
  if (log) {
    // y grows downwards, so above 80 means low on the screen. The order is set again every frame,
    // as the hero can cross the log at any time.
    if (hero->x > -23 && hero->y > 80) log->toFront();
    else log->toBack();
  }
  // The exit lies 25 units past the edge, at x 332.2, which the hero can reach only while the
  // right wall is down.
  if (hero->x > W / 2 + 25) exitTo(names::kFoxForest, "left");
  stage.update(*this, frame.delta);
}

void firstForest::didHide(eng::SceneEvent&) { levelDidHide(); }

void firstForest::onDestroy(eng::SceneEvent&) { levelDestroy(); }

}  // namespace tiptoe::scenes
