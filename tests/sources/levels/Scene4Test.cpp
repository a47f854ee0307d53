// Level 3's bird-cage room on the real start-up: the entry on the sill, the walls and floor, the
// pulley rig (a soft landing with the weight hung, a hard one without, and what each costs in
// noise), the order the puzzle's steps open up in, and what a full meter restarts.
#include "fixtures/GameLaunchConfig.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Log.h"
#include "physics/Physics.h"
#include "scene/SceneManager.h"
#include "sources/Game.h"
#include "sources/camera/camera.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/controls/controls.h"
#include "sources/devices/FlowerPot/FlowerPot.h"
#include "sources/devices/Window2/Class.h"
#include "sources/items/key/Key.h"
#include "sources/other/GameManager.h"
#include "sources/other/Platform/Class.h"
#include "sources/other/RateManager.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/SceneNames.h"
#include "sources/scenes/custom_scene.h"
#include "sources/base/UseSpot.h"
#include "sources/scenes/scene4.h"
#include "sources/sharedData.h"
#include "sources/ui/Inventory/Inventory.h"
#include "sources/ui/NewDialog/Class.h"
#include "sources/ui/NoiseMeter/Meter.h"

using namespace tiptoe;
using scenes::scene4;

namespace {

// Takes a fresh Game through launch and menu into scene4, as a player's start would, but drives
// the clock by hand. Tests either let the room play by itself and wait for log lines, or call the
// room's own methods directly to reach a later step of the puzzle without steering the hero there.
class BirdCageRoom : public ::testing::Test {
 protected:
  static eng::EngineConfig config() { return game_test::gameLaunchConfig("scene4"); }
  void SetUp() override {
    ms(Game::kLaunchDelayMs + 50);
    ASSERT_TRUE(game.launched());
    for (int i = 0; i < 60 * 20 && manager.currentName() != scenes::names::kMenu; ++i) game.step();
    controls().init();
    sharedData().createNewRateContext();
    // Must come before enter(), because a later test counts the room's entry lines and expects
    // this first one among them.
    logSink = eng::addLogSink([this](const std::string& l) { logLines.push_back(l); });
    enter();
  }
  void TearDown() override {
    // TearDown runs before the members are destroyed, so logLines is still alive here; a sink left
    // in place would outlive the vector it writes to.
    eng::removeLogSink(logSink);
    std::filesystem::remove_all(game.engine().config().documentsDir);
  }
  void enter() {
    manager.gotoScene(scenes::names::kScene4, {.params = {{"position", std::string("left")}}, .time = 0});
    // The scene change is not checked until 150 ms have passed, which gives the manager frames in
    // which to build the room. The second check also proves that the room has the type the tests
    // cast to.
    ms(150);
    ASSERT_EQ(manager.currentName(), scenes::names::kScene4);
    ASSERT_TRUE(scene());
  }

  void ms(double t) { game.engine().advanceMs(t); }
  std::shared_ptr<scene4> scene() { return std::dynamic_pointer_cast<scene4>(manager.getScene(scenes::names::kScene4)); }
  std::shared_ptr<Gnome> hero() { return sharedData().gnome; }
  NoiseMeter* meter() { return NoiseMeter::fromShared(); }
  bool solid(const eng::DisplayPtr& wall) { return !eng::physics().body(*wall).isSensor(); }
  bool logged(const std::string& text) {
    return std::any_of(logLines.begin(), logLines.end(), [&](auto& l) { return l.find(text) != std::string::npos; });
  }
  // Runs until a log line holds `text`, at most `limitMs`.
  bool waitLog(const std::string& text, double limitMs) {
    for (double t = 0; t < limitMs && !logged(text); t += 50) ms(50);
    return logged(text);
  }
  // The cage's fall after the nail: the fastest downward speed it reached before it landed.
  float fallOfTheCage(scene4& s) {
    float fastest = 0;
    s.rig.release();
    for (int i = 0; i < 60 * 8 && !s.rig.landed(); ++i) {
      fastest = std::max(fastest, eng::physics().body(*s.rig.cage).linearVelocity().y);
      ms(1000.0 / 60);
    }
    return fastest;
  }

  Game game{config()};
  eng::SceneManager& manager = eng::composer();
  int logSink = 0;
  std::vector<std::string> logLines;
};

}  // namespace

TEST_F(BirdCageRoom, HeroEntersOnTheSillInsideSolidWallsAndWalksOntoTheTable) {
  auto s = scene();
  const auto& m = eng::display();
  const float cx = m.centerX(), cy = m.centerY();
  auto& shared = sharedData();
  EXPECT_EQ(shared.currentScene, s);
  EXPECT_NEAR(hero()->x, cx + scene4::kEntryDx, 3);
  EXPECT_FALSE(hero()->keysEnabled()) << "the entry walk is scripted";
  EXPECT_TRUE(solid(shared.leftWall));
  EXPECT_TRUE(solid(shared.rightWall));
  // Both walls stand 317.2 from the centre, whatever the width of the display.
  EXPECT_FLOAT_EQ(shared.leftWall->x, cx - 317.2f);
  EXPECT_FLOAT_EQ(shared.rightWall->x, cx + 317.2f);
  EXPECT_FLOAT_EQ(shared.floor->y, cy + 170);
  ms(5000);
  EXPECT_NEAR(hero()->x, cx + scene4::kWalkInDx, 4);
  // y grows downward, so a smaller value is higher up; the floor's centre is far below, at cy +
  // 170.
  EXPECT_LT(hero()->y, cy + 53) << "the hero stands on the table top, not on the floor";
}

TEST_F(BirdCageRoom, ChainIconFollowsTheSelectedItem) {
  struct Case {
    bool weightSelected;
    ActionType expected;
  };
  // The rule is first checked by itself for both inputs, then in the room, where the selection in
  // the inventory bar has to reach the chain's icon.
  for (const Case& c : {Case{true, ActionType::USE}, Case{false, ActionType::CLIMB}})
    EXPECT_EQ(scenes::chainActionType(c.weightSelected), c.expected);

  auto s = scene();
  auto* bar = sharedInventory();
  ASSERT_TRUE(bar);
  EXPECT_EQ(s->rig.chainDock->getActionType(), ActionType::CLIMB);
  bar->addItem(scene4::kWeightIcon, scene4::kWeightItem);
  ms(2000);  // the item lands in its slot and is selected
  // The tap is a fallback for an item that has landed but is not selected. Taking the first item
  // works because the weight is the one thing this test puts in the bar.
  if (!bar->isSelected(scene4::kWeightItem)) {
    auto item = bar->getFirstItem();
    ASSERT_TRUE(item);
    bar->itemTapped(*item);
  }
  ASSERT_TRUE(bar->isSelected(scene4::kWeightItem));
  EXPECT_EQ(s->rig.chainDock->getActionType(), ActionType::USE);
}

TEST_F(BirdCageRoom, WithTheWeightHungTheCageSinksSlowlyAndLandsSoftlyOnTheTable) {
  auto s = scene();
  ms(6000);  // past the entry walk and its cup
  // Clears what the cup left on the meter; that noise would drain during the slow fall and spoil
  // the difference measured at the end.
  meter()->reset();
  const double before = scene4::noiseLevel();
  s->rig.hangWeight(*s);
  const float fastest = fallOfTheCage(*s);
  ASSERT_TRUE(s->rig.landed());
  EXPECT_LE(fastest, kHardLanding);
  EXPECT_TRUE(logged("scene4: cage landed softly"));
  // The cage's y plus 42 is compared with the table top at 50.5 below the centre, so a cage at
  // rest has its y about 8.5 below the centre.
  EXPECT_NEAR(s->rig.cage->y + 42, eng::display().centerY() + 50.5f, 6) << "the cage stands on the table top";
  auto cageItem = s->rig.cage->iparent();
  ASSERT_TRUE(cageItem);
  EXPECT_FALSE(cageItem->disabled) << "the cage can be opened now";
  EXPECT_TRUE(s->rig.chainDock->iparent()->disabled);
  // Read with no time passed since the cage was seen to land, so the landing's noise has had no
  // chance to drain away.
  EXPECT_NEAR(scene4::noiseLevel() - before, scene4::kSoftLandingNoise, 0.02);
  EXPECT_TRUE(s->cageSoundPlayed);
}

TEST_F(BirdCageRoom, WithoutTheWeightTheCageFallsHardShakesTheRoomAndTheProfessorComes) {
  auto s = scene();
  ms(6000);
  // Taken before the fall, since the capture adds to the count and the test checks the increase,
  // not a total.
  const int failures = sharedData().rateContext->failCoutner;
  const float fastest = fallOfTheCage(*s);
  ASSERT_TRUE(s->rig.landed());
  EXPECT_GT(fastest, kHardLanding);
  EXPECT_TRUE(logged("scene4: cage landed hard"));
  EXPECT_TRUE(s->rig.cage->iparent()->disabled) << "a hard landing leaves the cage shut for good";
  EXPECT_TRUE(s->camera->shaking());
  EXPECT_DOUBLE_EQ(scene4::noiseLevel(), 1);
  EXPECT_TRUE(waitLog("scene4: caught", 2000));
  EXPECT_TRUE(s->switching);

  // The room is built again from the window, the capture counted.
  for (int i = 0; i < 100 && (!scene() || scene() == s); ++i) ms(100);
  auto again = scene();
  ASSERT_TRUE(again);
  // The test still holds the old room through s, so the new one cannot have been given the same
  // address and comparing the pointers is reliable.
  ASSERT_NE(again, s);
  ms(300);
  EXPECT_EQ(manager.currentName(), scenes::names::kScene4);
  EXPECT_EQ(sharedData().rateContext->failCoutner, failures + 1);
  EXPECT_FALSE(again->rig.released());
  const auto entries = std::count_if(logLines.begin(), logLines.end(), [](auto& l) {
    return l.find("scene4 entered from left at x 119") != std::string::npos;
  });
  // One line comes from SetUp's entry and one from the rebuild; the x in the searched text ties
  // both to the same starting place.
  EXPECT_EQ(entries, 2) << "back on the sill by the window";
  EXPECT_LT(scene4::noiseLevel(), 0.1) << "the meter starts empty again";
}

TEST_F(BirdCageRoom, AlarmIsIgnoredWhileLeavingOrWhenAnotherSceneIsCurrent) {
  auto s = scene();
  auto& shared = sharedData();
  // Log lines stay in logLines, so the two cases that must be ignored come first; after a real
  // capture the text would be found in every later check.
  s->switching = true;
  s->noiseAlarm();
  EXPECT_FALSE(logged("scene4: caught"));
  s->switching = false;
  auto current = shared.currentScene;
  shared.currentScene = manager.getScene(scenes::names::kMenu);
  s->noiseAlarm();
  EXPECT_FALSE(logged("scene4: caught"));
  // With both obstacles lifted the same call must work, which shows that the silence before came
  // from the two conditions and not from a dead alarm.
  shared.currentScene = current;
  s->noiseAlarm();
  EXPECT_TRUE(logged("scene4: caught"));
}

TEST_F(BirdCageRoom, ExplosionShakesTheRoomOnlyWhileItIsTheCurrentScene) {
  auto s = scene();
  auto& shared = sharedData();
  auto current = shared.currentScene;
  // Any scene other than this room will do here; the menu is just one that the manager can be
  // asked for by name.
  shared.currentScene = manager.getScene(scenes::names::kMenu);
  eng::runtime().dispatch("explosion");
  EXPECT_FALSE(s->camera->shaking());
  // The ignored explosion has to be tried first, because a shake once started would still be
  // running at the second check.
  shared.currentScene = current;
  eng::runtime().dispatch("explosion");
  EXPECT_TRUE(s->camera->shaking());
}

TEST_F(BirdCageRoom, StepsOpenUpInOrder) {
  auto s = scene();
  ms(6000);
  auto cageItem = s->rig.cage->iparent();
  ASSERT_TRUE(cageItem);
  EXPECT_TRUE(cageItem->disabled) << "the cage hangs out of reach";
  EXPECT_FALSE(s->rig.chainDock->iparent()->disabled);
  // Hung by a direct call, so the cage comes down on the counterweight once the nail is out.
  s->rig.hangWeight(*s);
  // The nail is used once and ends the chain's use.
  EXPECT_TRUE(s->useNail(hero()));
  // The rig is not looked at until 2600 ms later, which leaves time for the hero to pull the nail
  // before the cage is let go.
  ms(2600);
  EXPECT_TRUE(s->rig.released());
  EXPECT_TRUE(s->rig.chainDock->iparent()->disabled);
  EXPECT_TRUE(logged("scene4: nail pulled"));
  // The cabinet opens once, with its noise.
  const double before = scene4::noiseLevel();
  EXPECT_TRUE(s->useCabinetDoor());
  EXPECT_TRUE(s->cabinetOpen);
  // A second use still reports success but must add nothing. No time passes between the two calls,
  // so the rise below has to equal a single kCabinetNoise; two would show as double.
  EXPECT_TRUE(s->useCabinetDoor());
  EXPECT_NEAR(scene4::noiseLevel() - before, scene4::kCabinetNoise, 0.02);
}

TEST_F(BirdCageRoom, CupsShatterOnlyOnTheChairTopOrTheFloor) {
  auto s = scene();
  auto& shared = sharedData();
  struct Case {
    const char* what;
    const eng::DisplayObject* other;
    bool breaks;
  };
  // The method is asked about each surface directly, with no cup dropped. The pointers are
  // borrowed from the room and the shared data, and a null one must be answered with false rather
  // than read.
  const Case cases[] = {
      {"chair top", s->stage.chairTop.get(), true},
      {"floor", shared.floor.get(), true},
      {"table top", s->stage.tableTop.get(), false},
      {"shelf", s->stage.shelf.get(), false},
      {"sill", s->stage.sill.get(), false},
      {"left wall", shared.leftWall.get(), false},
      {"nothing", nullptr, false},
  };
  for (const Case& c : cases) EXPECT_EQ(s->cupBreaksOn(c.other), c.breaks) << c.what;
}

TEST_F(BirdCageRoom, TheEntryWalkKnocksCupFourDownAndItsShatterOpensTheTalk) {
  auto s = scene();
  ASSERT_TRUE(waitLog("scene4: cup shattered", 6000));
  EXPECT_TRUE(s->cup4State.gnomeColision);
  EXPECT_TRUE(s->cup4State.broken);
  EXPECT_FALSE(s->cup1State.broken) << "the shelf's cup is still up there";
  EXPECT_GE(scene4::noiseLevel(), scene4::kCupNoise);
  EXPECT_LT(scene4::noiseLevel(), 1) << "one cup alone does not bring the professor";
  EXPECT_FALSE(s->conversation());
  // waitLog returns up to 50 ms after the shatter, so this check falls 900 to 950 ms after it and
  // the next one, 300 ms on, at 1200 to 1250 ms. A delay of 1000 ms lies between the two.
  ms(900);
  EXPECT_FALSE(s->conversation()) << "the talk waits a second after the shatter";
  ms(300);
  ASSERT_TRUE(s->conversation());
  EXPECT_FALSE(hero()->keysEnabled());
  s->conversation()->skipConfirmed();
  ms(1000);
  EXPECT_TRUE(hero()->keysEnabled()) << "the talk's end gives the player control";
}

TEST_F(BirdCageRoom, OpeningTheWindowTopplesAPotLeftOfTheSafeMark) {
  struct Case {
    bool stands;
    float dx;
    bool falls;
  };
  const float cx = eng::display().centerX();
  // The limit lies between 136 and 135 left of the centre: a pot at cx - 136 falls, one at cx -
  // 135 stays. A pot that is not standing does not fall even at -167.
  for (const Case& c : {Case{true, -167, true}, Case{true, -136, true}, Case{true, -135, false}, Case{true, -60, false},
                        Case{false, -167, false}})
    EXPECT_EQ(scenes::potFallsWhenWindowOpens(c.stands, cx + c.dx, cx), c.falls) << c.dx;

  // In the room: the pot where it was built falls 300 ms after the window starts to open.
  auto s = scene();
  ms(6000);
  // Own reference to the pot, so that removed() can still be asked after the room has dropped its
  // pointer.
  auto pot = s->pot;
  ASSERT_TRUE(pot && s->window);
  s->window->open();
  // The three waits put the checks at 250, 350 and 950 ms after open(): before the fall, during it
  // and after the pot has broken.
  ms(250);
  EXPECT_FALSE(pot->falling());
  ms(100);
  EXPECT_TRUE(pot->falling());
  ms(600);
  EXPECT_TRUE(pot->removed());
  EXPECT_FALSE(s->pot) << "the room forgets the shattered pot";
  EXPECT_DOUBLE_EQ(scene4::noiseLevel(), 1);
}

TEST_F(BirdCageRoom, APotPushedClearStaysWhenTheWindowOpens) {
  auto s = scene();
  ms(6000);
  ASSERT_TRUE(s->pot && s->window);
  // 120 left of the centre is to the right of the limit at 135, so the pot is out of the window's
  // way.
  s->pot->x = eng::display().centerX() - 120;
  s->window->open();
  ms(1000);
  ASSERT_TRUE(s->pot);
  EXPECT_FALSE(s->pot->falling());
  EXPECT_TRUE(s->window->isOpen);
}

TEST_F(BirdCageRoom, TheKeyIsOfferedOnlyOnceItsCabinetIsOpen) {
  auto s = scene();
  auto keyItem = s->roomKey->iparent();
  ASSERT_TRUE(keyItem);
  EXPECT_TRUE(keyItem->disabled);
  s->useCabinetDoor();
  // Checked at 300 ms and again at 700 ms, so the key's release must come between the two and not
  // with the call itself.
  ms(300);
  EXPECT_TRUE(keyItem->disabled) << "the door is still swinging";
  ms(400);
  EXPECT_FALSE(keyItem->disabled);
}

TEST_F(BirdCageRoom, OpeningTheCageWithTheWindowShutSendsTheBirdIntoTheGlass) {
  auto s = scene();
  ms(6000);
  ASSERT_FALSE(s->window->isOpen);
  const double before = scene4::noiseLevel();
  s->openCageDoor();
  EXPECT_TRUE(s->birdFree);
  ms(600);
  EXPECT_TRUE(logged("scene4: the bird flies at the shut window"));
  ms(1300);
  // The door and two hits on the glass are added to the level before. The meter stops at 1, so the
  // expected sum is capped there too: 0.5 before and 0.7 added would ask for 1, not 1.2.
  EXPECT_GE(scene4::noiseLevel(), std::min(1.0, before + scene4::kCageDoorNoise + 2 * scene4::kGlassNoise) - 0.02);
  EXPECT_TRUE(waitLog("scene4: caught", 2000)) << "the bird on the glass always brings the professor";
  EXPECT_FALSE(logged("talk: l3_d2_i1"));
}

TEST_F(BirdCageRoom, OpeningTheCageWithTheWindowOpenPlaysTheBirdTalkAndEndsTheLevel) {
  auto s = scene();
  ms(6000);
  // Starts the finale from an empty meter, so that earlier noise cannot add up to a capture, which
  // would cost a star and rebuild the room.
  meter()->reset();  // the cup's noise has drained away
  s->pot->x = eng::display().centerX() - 120;  // pushed clear of the window
  s->window->open();
  // The window must be open before the cage is; with it shut the bird flies at the glass and the
  // talk does not start.
  ms(2000);
  s->openCageDoor();
  ASSERT_TRUE(waitLog("talk: l3_d2_i1 (4 rows)", 2000));
  ASSERT_TRUE(s->conversation());
  s->conversation()->skipConfirmed();  // a skipped talk still lets the bird out
  ASSERT_TRUE(waitLog("level 3 complete: 3 stars", 2000));
  EXPECT_TRUE(hero()->busy());
  EXPECT_FALSE(hero()->keysEnabled());
  EXPECT_TRUE(sharedData().gameManager->level(3).finished);
  EXPECT_EQ(sharedData().gameManager->level(3).points, 3);
  // Runs on past the end of the level, so that an alarm coming late would still be noticed.
  ms(2500);
  EXPECT_FALSE(logged("scene4: caught"));
}

TEST_F(BirdCageRoom, ADestroyedRoomIsNoLongerTheMetersAlarmTarget) {
  auto* m = meter();
  ASSERT_TRUE(m);
  auto s = scene();
  // The cast gives the address of the base part, which is what the meter holds and which may
  // differ from the address of the scene4 object.
  EXPECT_EQ(m->alarmTarget(), static_cast<NoiseAlarmTarget*>(s.get()));
  std::weak_ptr<scene4> weak = s;
  // The test's own reference would keep the room alive and weak could not expire, so it goes
  // before the room is removed.
  s.reset();
  // The room is left first and removed after, so that it is not the current scene when it is
  // destroyed.
  manager.gotoScene(scenes::names::kLevelMenu, {.time = 0});
  ms(300);
  manager.removeScene(scenes::names::kScene4);
  ms(100);
  EXPECT_TRUE(weak.expired()) << "nothing keeps the removed room alive";
  // m was fetched before the removal and is read after it: the meter outlives the room, so a
  // target left behind would point at freed memory.
  EXPECT_EQ(m->alarmTarget(), nullptr);
  EXPECT_EQ(sharedData().currentScene, nullptr);
}
