// Level 4's cloakroom played from the level's start: the gecko hopping among the pockets and
// fleeing the hero, the plugs counted when the work ends, the cornering, the two outcomes of
// the catch, the cage, the things to take and the close-up, and what leaving the scene clears.
#include "fixtures/GameLaunchConfig.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Log.h"
#include "physics/Physics.h"
#include "scene/SceneManager.h"
#include "sources/Game.h"
#include "sources/characters/cat/Cat.h"
#include "sources/camera/FollowCamera.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/items/sample_tube.h"
#include "sources/controls/controls.h"
#include "sources/other/RateManager.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/SceneNames.h"
#include "sources/scenes/cloakroom/CatCage.h"
#include "sources/scenes/cloakroom/Gecko.h"
#include "sources/scenes/cloakroom/Suitcase.h"
#include "sources/base/UseSpot.h"
#include "sources/scenes/scene5.h"
#include "sources/sharedData.h"
#include "sources/ui/AnimalSelector/AnimalSelector.h"
#include "sources/ui/HintDialog/Class.h"
#include "sources/ui/Inventory/Inventory.h"
#include "sources/ui/NewDialog/Class.h"
#include "sources/ui/NoiseMeter/Meter.h"
#include "sources/ui/Preview/Preview.h"
#include "sources/ui/minigames/CombinationLock/Combination.h"
#include "sources/ui/minigames/CombinationLock/CombinationLock.h"
#include "sources/ui/minigames/CombinationLock/LockDrum.h"

using namespace tiptoe;
using scenes::scene5;

namespace {

// Each test gets a whole running game, taken through the launch and the menu into scene5. Time
// moves only when a test advances it, and results are read from the scene's fields, the shared
// data and the captured log lines. Most tests call play() first, because the hero cannot be moved
// until the entry walk and talk are over.
class Cloakroom : public ::testing::Test {
 protected:
  static eng::EngineConfig config() { return game_test::gameLaunchConfig("scene5"); }
  void SetUp() override {
    ms(Game::kLaunchDelayMs + 50);
    ASSERT_TRUE(game.launched());
    // Steps until the menu is showing, for at most 1200 steps, so a launch that hangs cannot hang
    // the test.
    for (int i = 0; i < 60 * 20 && manager.currentName() != scenes::names::kMenu; ++i) game.step();
    controls().init();
    sharedData().createNewRateContext();
    // The sink goes in before the scene is entered, so the lines logged on entry are caught too.
    logSink = eng::addLogSink([this](const std::string& l) { logLines.push_back(l); });
    enter("left");
  }
  void TearDown() override {
    // The sink writes into logLines through this. logLines is declared after game and so is
    // destroyed before it; a sink left in place could write to a dead vector while the game shuts
    // down.
    eng::removeLogSink(logSink);
    std::filesystem::remove_all(game.engine().config().documentsDir);
  }
  // An ASSERT in here ends this helper, not the test that called it; the failure is still
  // recorded.
  void enter(const std::string& position) {
    manager.gotoScene(scenes::names::kScene5, {.params = {{"position", position}}, .time = 0});
    ms(150);
    ASSERT_EQ(manager.currentName(), scenes::names::kScene5);
    ASSERT_TRUE(scene());
  }

  void ms(double t) { game.engine().advanceMs(t); }
  // Steps one frame at a time, for loops that must look at the state between frames.
  void frames(int n) {
    for (int i = 0; i < n; ++i) ms(1000.0 / 60);
  }
  // Looked up anew on each call because a restart replaces the scene object. Null when the scene
  // does not exist, so tests that cross a restart check it before use.
  std::shared_ptr<scene5> scene() {
    return std::dynamic_pointer_cast<scene5>(manager.getScene(scenes::names::kScene5));
  }
  std::shared_ptr<Gnome> hero() { return sharedData().gnome; }
  Inventory& bar() { return *sharedInventory(); }
  // Matches part of a line, over everything logged since SetUp or the last clear. To show that
  // something was not logged by a second entry, clear logLines first.
  bool logged(const std::string& text) {
    return std::any_of(logLines.begin(), logLines.end(), [&](auto& l) { return l.find(text) != std::string::npos; });
  }
  // An open wall keeps its body and turns into a sensor, so this is how a test tells a closed exit
  // from an open one.
  bool solid(const eng::DisplayPtr& wall) { return !eng::physics().body(*wall).isSensor(); }
  double noise() { return NoiseMeter::fromShared()->noiseLevel; }
  // Runs until the scene's talk is open, then skips it.
  void skipTalk(double limitMs) {
    // Looks every 100 ms and gives up at the limit, where the ASSERT below reports the missing
    // talk.
    for (double t = 0; t < limitMs && !scene()->conversation(); t += 100) ms(100);
    ASSERT_TRUE(scene()->conversation());
    scene()->conversation()->skipConfirmed();
    ms(100);
  }
  // The entry walk and talk done, the hero free to move.
  void play() { skipTalk(5000); }
  // An item in the bar that has landed (and so is selected: the newest lands in slot 0).
  void carry(const std::string& name, int coloring = 0) {
    auto item = bar().addItem("images/UI/INV/probowka1.png", name, true);
    if (coloring) item->set("coloring", coloring);
    ms(1600);
  }
  // The hero stood at x on the floor.
  void standAt(float x) {
    // The two frames let the scene react to the new place before the test reads anything.
    hero()->setPosition(x, hero()->y);
    frames(2);
  }
  float cx() { return scene()->stage.cx; }
  float cy() { return scene()->stage.cy; }

  Game game{config()};
  eng::SceneManager& manager = eng::composer();
  int logSink = 0;
  std::vector<std::string> logLines;
};

TEST_F(Cloakroom, EntryWalkThenTalkThenPlayInAClosedRoom) {
  auto s = scene();
  EXPECT_TRUE(logged("scene5 entered from left"));
  EXPECT_FALSE(hero()->keysEnabled());
  play();
  EXPECT_TRUE(logged("talk: l4_d1_i1 (11 rows)"));
  EXPECT_NEAR(hero()->x, cx() + scene5::kWalkInDx, 3);
  EXPECT_TRUE(hero()->keysEnabled());
  auto& shared = sharedData();
  EXPECT_TRUE(solid(shared.leftWall));
  EXPECT_TRUE(solid(shared.rightWall));
  EXPECT_FLOAT_EQ(shared.rightWall->x, cx() + 317.2f);
  EXPECT_FLOAT_EQ(shared.floor->y, cy() + 170);
  auto data = s->getResetData();
  ASSERT_TRUE(data);
  // The reset data names scene5 both as the scene to remove and as the one to start, which makes a
  // restart build a fresh room.
  EXPECT_EQ(data->startScene, scenes::names::kScene5);
  EXPECT_EQ(data->scenesToRemove, std::vector<std::string>{scenes::names::kScene5});
}

TEST_F(Cloakroom, EnteringFromLeft2SkipsTheWalkAndTheTalk) {
  manager.gotoScene(scenes::names::kLevelMenu, {.time = 0});
  ms(1500);
  manager.removeScene(scenes::names::kScene5);
  ms(100);
  // SetUp has already entered from "left", so its lines are dropped here; the check for a missing
  // talk then covers the second entry alone.
  logLines.clear();
  enter("left2");
  ms(3000);
  EXPECT_FALSE(scene()->conversation());
  EXPECT_FALSE(logged("talk: l4_d1_i1"));
  EXPECT_NEAR(hero()->x, cx() + scene5::kEntryDx, 3);
}

TEST_F(Cloakroom, GeckoNeverComesOutAtThePocketTheHeroStandsAt) {
  play();
  auto gecko = scene()->gecko;
  ASSERT_TRUE(gecko);
  const auto& rules = *scene()->pocketRules;
  // Right under pocket 2 the gecko keeps coming out, never there (which pockets it may choose
  // is the pocket rules' table).
  standAt(rules.pocket(2).x);
  int shown = 0;
  // 100 samples, 300 ms apart, cover 30 seconds. Hidden samples prove nothing, so the count of
  // shown ones must pass 30 for the pocket check to carry weight.
  for (int sample = 0; sample < 100; ++sample) {
    ms(300);
    if (gecko->hidden) continue;
    ++shown;
    EXPECT_NE(gecko->pocketID, 2);
  }
  EXPECT_GT(shown, 30) << "it shows about two seconds in every three";
}

TEST_F(Cloakroom, GeckoDucksAtOnceWhenTheHeroComesToItsPocket) {
  play();
  auto gecko = scene()->gecko;
  standAt(cx() + 250);
  // Waits in steps of 6 frames, up to 600 frames or 10 seconds, for the gecko to come out. The
  // fine steps leave time to move the hero before it ducks by itself.
  for (int i = 0; i < 100 && gecko->hidden; ++i) frames(6);
  ASSERT_FALSE(gecko->hidden);
  const int at = gecko->pocketID;
  standAt(scene()->pocketRules->pocket(at).x + 10);
  EXPECT_TRUE(gecko->hidden) << "ducked the frame the hero came";
  ms(Gecko::kComeOutMs + 100);
  EXPECT_FALSE(gecko->hidden);
  EXPECT_NE(gecko->pocketID, at);
}

TEST_F(Cloakroom, APlugCountsOnlyWhenTheWorkEnds) {
  play();
  carry(scene5::kTubeItem, 3);
  standAt(scene()->pocketRules->pocket(2).x);
  scene()->plugPocket(2);
  EXPECT_FALSE(bar().contains(scene5::kTubeItem)) << "the tube is used up at once";
  // The two waits bracket the end of the work: the first stops 200 ms before it, the second 200 ms
  // after it. Removing the tube at once and closing the pocket late are separate steps.
  ms(scene5::kPlugWorkMs - 200);
  EXPECT_TRUE(scene()->pocketRules->enabled(2)) << "the gecko may still hop there";
  EXPECT_EQ(scene()->pocketRules->plugged(), 0);
  ms(400);
  EXPECT_FALSE(scene()->pocketRules->enabled(2));
  EXPECT_EQ(scene()->pocketRules->plugged(), 1);
  // The tube's colour shows in the pocket.
  ASSERT_EQ(scene()->pluggedPockets->numChildren(), 1);
  // The picture's name is built from the pocket and the tube's colouring: pocket 2 with the
  // colouring 3 given to carry() ends in 2_3.
  EXPECT_EQ(scene()->pluggedPockets->children()[0]->name, "images/new_scene5/kieszen2_3.png");
}

TEST_F(Cloakroom, ThirdPlugTurnsTheLowestOpenPocketIntoTheCatchingOne) {
  play();
  // Plugging 4, 1 and 3 leaves 2 as the lowest open pocket. Each round needs its own tube, as a
  // plug uses one up, and waits out the work before the next begins.
  for (int id : {4, 1, 3}) {
    carry(scene5::kTubeItem, 2);
    scene()->plugPocket(id);
    ms(scene5::kPlugWorkMs + 100);
  }
  EXPECT_TRUE(logged("scene5: gecko cornered in pocket 2"));
  // Pocket ids start at 1 and the vector at 0, so pocket 2 is pockets[1].
  auto item = scene()->pockets[1]->iparent();
  ASSERT_TRUE(item);
  EXPECT_FALSE(item->requiredItem) << "the catch needs no tube";
  for (int id : {1, 3, 4}) EXPECT_TRUE(scene()->pockets[static_cast<size_t>(id - 1)]->iparent()->requiredItem);
  // Only pocket 2 is left for the gecko.
  standAt(cx() + 250);
  for (int turn = 0; turn < 5; ++turn) {
    ms(Gecko::kCycleMs);
    if (!scene()->gecko->hidden) {
      EXPECT_EQ(scene()->gecko->pocketID, 2);
    }
  }
}

TEST_F(Cloakroom, UsingAPocketWithoutATubeSelectedOnlyShowsTheWantedItem) {
  play();
  carry("Can");
  auto pocket = scene()->pockets[0];
  standAt(pocket->x);
  auto item = pocket->iparent();
  ASSERT_TRUE(item);
  // Goes through the item's use() with its user filled in, as in play, because the check for the
  // wanted item lies on that path; calling plugPocket() directly would pass it by.
  item->user = "gnome";
  item->userObj = hero();
  item->use();
  ms(100);
  EXPECT_EQ(scene()->pluggedPockets->numChildren(), 0);
  EXPECT_FALSE(item->disabled);
  EXPECT_TRUE(bar().contains("Can"));
}

TEST_F(Cloakroom, CaughtWithFoodTheGeckoIsTamedAndTheLizardComesAtOnce) {
  play();
  carry(scene5::kFoodItem);
  scene()->catchGecko(1);
  EXPECT_FALSE(bar().contains(scene5::kFoodItem));
  EXPECT_TRUE(scene()->flags.lizardPet);
  EXPECT_TRUE(sharedData().lizardPet);
  EXPECT_TRUE(scene()->gecko->disabled);
  EXPECT_TRUE(scene()->gecko->avatar->isVisible);
  EXPECT_FALSE(scene()->gecko->ogon->isVisible);
  // By 600 ms the gecko has reached the hero and faded out. The further 4000 ms run well past the
  // 2500 ms at which an untamed gecko fills the meter, so the silence is a real result.
  ms(600);
  EXPECT_FLOAT_EQ(scene()->gecko->alpha, 0);
  EXPECT_NEAR(scene()->gecko->x, hero()->x, 1);
  ms(4000);
  EXPECT_LT(noise(), 1) << "no noise from a tamed gecko";
  const auto& avatars = sharedData().ASelector->animalAvatars();
  EXPECT_TRUE(std::any_of(avatars.begin(), avatars.end(), [](auto& a) { return a.name == "lizard"; }));
}

TEST_F(Cloakroom, CaughtWithoutFoodTheGeckoRunsToTheCageAndTheNoiseFills) {
  play();
  scene()->catchGecko(1);
  EXPECT_FALSE(scene()->flags.lizardPet);
  // Brackets the moment the noise comes: still quiet at 2400 ms, full at 2600 ms.
  ms(2400);
  EXPECT_LT(noise(), 1);
  ms(200);
  EXPECT_DOUBLE_EQ(noise(), 1) << "2500 ms after the catch";
  EXPECT_NEAR(scene()->gecko->x, cx() + 170, 1);
  EXPECT_NEAR(scene()->gecko->y, cy() + 140, 1);
  EXPECT_TRUE(logged("scene5: fight"));
  ms(2000);
  EXPECT_TRUE(logged("scene5: caught"));
}

TEST_F(Cloakroom, CageOpenedWithTheGeckoTamedFreesTheCatAndEndsTheLevel) {
  play();
  // Food in the bar at the catch is what tames the gecko, so it must be carried before
  // catchGecko(), and the catch must come before the cage is opened.
  carry(scene5::kFoodItem);
  scene()->catchGecko(1);
  ms(2500);
  scene()->openCage();
  ms(scene5::kDoorWorkMs + 100);
  EXPECT_TRUE(scene()->catCage->isOpen());
  EXPECT_FALSE(solid(sharedData().rightWall)) << "the exit opens with the task";
  EXPECT_TRUE(logged("scene5: cat freed"));
  skipTalk(3000);
  EXPECT_TRUE(logged("talk: l4_d2_i1 (7 rows)"));
  // The level ends only after the talk is skipped, so this waits up to 600 frames for the log
  // line.
  for (int i = 0; i < 60 * 10 && !logged("level 4 complete"); ++i) frames(1);
  EXPECT_TRUE(logged("level 4 complete: 3 stars"));
  // The right wall stands at cx + 317.2, so a hero beyond cx + 390 has walked through it, which
  // needs the wall to be a sensor.
  EXPECT_GT(hero()->x, cx() + 390);
}

TEST_F(Cloakroom, CageOpenedTooEarlyTheCatGoesForTheGeckoAndTheProfessorComes) {
  play();
  // The same call as in the good ending, but with no catch before it, so the cat's way out leads
  // to the fight.
  scene()->openCage();
  ms(scene5::kDoorWorkMs + 100);
  EXPECT_TRUE(logged("scene5: cat out too early"));
  EXPECT_FALSE(hero()->keysEnabled());
  ms(1600);
  EXPECT_TRUE(scene()->gecko->disabled);
  EXPECT_DOUBLE_EQ(noise(), 1);
  EXPECT_TRUE(logged("scene5: fight"));
  ms(1500);
  EXPECT_TRUE(logged("scene5: caught"));
  EXPECT_FALSE(logged("talk: l4_d2_i1"));
}

TEST_F(Cloakroom, ClosingTalkWaitsForNothingWhenTheCagesNoiseFillsTheMeter) {
  play();
  carry(scene5::kFoodItem);
  scene()->catchGecko(1);
  ms(2500);
  // With 0.7 already on the meter, opening the cage takes it to the top. From a quiet meter the
  // same steps lead to the closing talk, so the noise alone decides the outcome here.
  NoiseMeter::fromShared()->addNoise(0.7);
  scene()->openCage();
  ms(scene5::kDoorWorkMs + 3000);
  EXPECT_TRUE(logged("scene5: cat freed"));
  EXPECT_FALSE(logged("talk: l4_d2_i1")) << "caught instead";
  EXPECT_TRUE(logged("scene5: caught"));
}

TEST_F(Cloakroom, TheCraftingHintStartsForTheSecondIngredientOnly) {
  play();
  scene()->takeCan();
  EXPECT_TRUE(scene()->can->removed()) << "the can is gone from the shelf";
  ms(1600);
  EXPECT_FALSE(HintDialog::getInstance()->tutorial);
  // Opens the suitcase and enables its tools directly, skipping the number lock, which has its own
  // tests.
  scene()->suitcase->open();
  scene()->toolsSpot->enable();
  scene()->takeTools();
  ASSERT_TRUE(HintDialog::getInstance()->tutorial);
  EXPECT_EQ(HintDialog::getInstance()->tutorial->front().key, "tut_i7");
  EXPECT_TRUE(scene()->suitcase->tools->isVisible) << "the tools still show in the open suitcase";
}

TEST_F(Cloakroom, HatCloseUpCanBeOpenedAgainAndLeavingTheSceneRemovesIt) {
  play();
  scene()->openHatCloseUp();
  auto first = scene()->closeUp;
  ASSERT_TRUE(first);
  EXPECT_TRUE(hero()->busy());
  first->hide();
  ms(1000);
  // The scene lets go of the close-up once it has closed; that is what allows the next call to
  // build a new one.
  EXPECT_FALSE(scene()->closeUp);
  scene()->openHatCloseUp();
  auto second = scene()->closeUp;
  ASSERT_TRUE(second);
  EXPECT_NE(first, second);
  manager.gotoScene(scenes::names::kLevelMenu, {.time = 0});
  ms(1500);
  manager.removeScene(scenes::names::kScene5);
  ms(100);
  EXPECT_TRUE(second->removed());
}

TEST_F(Cloakroom, TheSuitcaseOpensWithTheHatsNumberAndGivesTheTools) {
  play();
  scene()->openSuitcaseLock();
  auto lock = scene()->lockPanel;
  ASSERT_TRUE(lock);
  ms(1000);
  // Each drum put on its digit of the number, as a drag would leave it.
  auto drums = {lock->num1, lock->num2, lock->num3};
  size_t i = 0;
  for (const auto& drum : drums) {
    // Digit 1 rests at kRestOffset and each further digit one kDigitTravel on, so digit 4 rests at
    // kRestOffset + 3 * kDigitTravel. Position and target are set together, so the drum is already
    // where it is heading.
    const float rest = LockDrum::kRestOffset + LockDrum::kDigitTravel * static_cast<float>(kCombination[i++] - 1);
    drum->position = drum->target = rest;
  }
  lock->checkCombination();
  EXPECT_TRUE(lock->hidden);
  EXPECT_FALSE(scene()->suitcase->isOpen()) << "the hero works first";
  ms(scene5::kCaseWorkMs + 100);
  EXPECT_TRUE(scene()->suitcase->isOpen());
  // The suitcase's noise on top of the hero's own small work noise.
  EXPECT_GE(noise(), scene5::kCaseNoise);
  EXPECT_LT(noise(), scene5::kCaseNoise + 0.1);
  // The suitcase hands over to its contents: its own item is switched off and the tools' spot is
  // switched on.
  EXPECT_TRUE(scene()->suitcase->iparent()->disabled);
  EXPECT_FALSE(scene()->toolsSpot->iparent()->disabled);
  ms(500);
  EXPECT_FALSE(scene()->lockPanel) << "forgotten once it closed";
  scene()->takeTools();
  ms(1600);
  EXPECT_TRUE(bar().contains(scene5::kToolsItem));
}

TEST_F(Cloakroom, AWrongNumberLeavesTheSuitcaseShutAndEachUseMakesANewLock) {
  play();
  scene()->openSuitcaseLock();
  auto first = scene()->lockPanel;
  ASSERT_TRUE(first);
  ms(1000);
  // One travel past the rest offset is digit 2, so the lock reads 2, 1, 1, which is not the
  // number.
  first->num1->position = first->num1->target = LockDrum::kRestOffset + LockDrum::kDigitTravel;
  first->checkCombination();
  EXPECT_FALSE(first->hidden);
  first->hide();
  ms(600);
  EXPECT_TRUE(first->removed());
  EXPECT_FALSE(scene()->suitcase->isOpen());
  EXPECT_FALSE(scene()->suitcase->iparent()->disabled) << "still usable";
  scene()->openSuitcaseLock();
  auto second = scene()->lockPanel;
  ASSERT_TRUE(second);
  EXPECT_NE(first, second);
  ms(1000);
  // A new lock starts at 1, 1, 1; the 2 left on the first one is not carried over.
  EXPECT_EQ(second->digits(), (std::array<int, 3>{1, 1, 1}));
}

TEST_F(Cloakroom, LeavingTheSceneRemovesAnOpenLockPanel) {
  play();
  scene()->openSuitcaseLock();
  auto lock = scene()->lockPanel;
  ASSERT_TRUE(lock);
  ms(500);
  manager.gotoScene(scenes::names::kLevelMenu, {.time = 0});
  ms(1500);
  manager.removeScene(scenes::names::kScene5);
  ms(100);
  EXPECT_TRUE(lock->removed());
}

TEST_F(Cloakroom, TheCatLetOutEarlyLeavesTheCageAndFadesIntoTheFight) {
  play();
  scene()->openCage();
  ms(scene5::kDoorWorkMs + 100);
  auto cat = scene()->cat;
  ASSERT_TRUE(cat);
  // The cat changes parent when it is let out, so from here its x is measured in the room.
  EXPECT_EQ(cat->parent(), scene()->stage.room.get()) << "out of the cage, in front of the room";
  ms(1600);
  EXPECT_NEAR(cat->x, cx() - 50, 1);
  EXPECT_NEAR(cat->alpha, 0, 0.01);
}

// The right coat-stand leg's item lies 120 below its area, among the floor tubes: while tube 2
// stands beside it, the tube is nearer at every spot the leg is in reach from, so the leg is
// offered only once tube 2 has been taken.
TEST_F(Cloakroom, TheRightLegIsOfferedOnlyOnceTubeTwoIsTaken) {
  play();
  auto leg = scene()->rightLeg->iparent();
  auto tube2 = scene()->tubes[1];
  ASSERT_TRUE(leg && tube2);
  // Moves the hero before asking, since the closest item depends on where he stands.
  auto offeredAt = [&](float x) {
    standAt(x);
    return scene()->getClosestItem(hero());
  };
  // Tries 31 spots, 2.5 units apart, from cx + 10 to cx + 85. One spot alone would not show that
  // the tube wins everywhere in this stretch.
  for (float x = cx() + 10; x <= cx() + 85; x += 2.5f) EXPECT_NE(offeredAt(x), leg) << "at cx + " << x - cx();
  standAt(tube2->x);
  tube2->iparent()->user = "gnome";
  tube2->iparent()->userObj = hero();
  tube2->iparent()->use();
  ms(1600);
  EXPECT_TRUE(bar().contains(scene5::kTubeItem));
  EXPECT_EQ(offeredAt(scene()->rightLeg->x), leg);
}

TEST_F(Cloakroom, AnExplosionShakesTheRoomAndDropsOnlyTheHighTube) {
  play();
  auto& tubes = scene()->tubes;
  ASSERT_EQ(tubes.size(), 3u);
  eng::runtime().dispatch("explosion");
  EXPECT_TRUE(scene()->camera->shaking());
  // The fall starts after a delay of at most kTubeFallMaxDelayMs, so 50 ms beyond it a tube that
  // is going to fall has begun to.
  ms(scene5::kTubeFallMaxDelayMs + 50);
  EXPECT_EQ(tubes[0]->state(), "falling") << "tube 3, on the upper shelf";
  EXPECT_EQ(tubes[1]->state(), "standing");
  EXPECT_EQ(tubes[2]->state(), "standing");
  // It drops through its shelf and bursts on the middle one or the floor: the professor comes.
  ms(3000);
  EXPECT_TRUE(tubes[0]->removed());
  EXPECT_TRUE(logged("scene5: caught"));
}

TEST_F(Cloakroom, AnExplosionAfterTheSceneWasLeftChangesNothingThere) {
  play();
  // Holds on to the scene, which is left here but not removed, so its camera and tubes can still
  // be read after the explosion.
  auto s = scene();
  manager.gotoScene(scenes::names::kLevelMenu, {.time = 0});
  ms(1500);
  eng::runtime().dispatch("explosion");
  ms(1000);
  EXPECT_FALSE(s->camera->shaking());
  EXPECT_EQ(s->tubes[0]->state(), "standing");
}

TEST_F(Cloakroom, ACapturedRunRebuildsTheRoomAndCountsTheFailure) {
  play();
  for (int id : {1, 2}) {
    carry(scene5::kTubeItem, 2);
    scene()->plugPocket(id);
    ms(scene5::kPlugWorkMs + 100);
  }
  scene()->takeCan();
  // Keeping the old scene alive also keeps its address taken, so the rebuilt scene is certain to
  // compare as different.
  auto before = scene();
  NoiseMeter::fromShared()->addNoise(1);
  // Allows 720 frames, or 12 seconds, for the capture and restart. scene() may be null in between,
  // so that counts as still waiting.
  for (int i = 0; i < 60 * 12 && (!scene() || scene() == before); ++i) frames(1);
  ASSERT_TRUE(scene());
  ASSERT_NE(scene(), before);
  ms(300);
  EXPECT_TRUE(logged("scene5: caught (failures 1)"));
  EXPECT_EQ(sharedData().rateContext->failCoutner, 1);
  auto s = scene();
  // Two plugs and the can were spent before the capture; the checks from here on show that the
  // rebuilt room keeps none of it, while the failure count in the shared data outlives the scene.
  EXPECT_EQ(s->pocketRules->plugged(), 0);
  for (int id = 1; id <= PocketRules::kCount; ++id) EXPECT_TRUE(s->pocketRules->enabled(id));
  EXPECT_FALSE(s->can->removed());
  EXPECT_FALSE(bar().contains("Can")) << "the restart empties the pocket bar";
  EXPECT_FALSE(s->gecko->disabled);
}

}  // namespace
