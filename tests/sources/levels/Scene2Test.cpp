// Level 2's dusk forest played from the level's start: the walk-in (the left wall waiting until
// the hero is clear of it), the entry talk, the comet, the wipe into the dark forest with the
// birds popping, the dark-forest talk and the walk on to the next scene.
#include "fixtures/GameLaunchConfig.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Log.h"
#include "physics/Physics.h"
#include "scene/SceneManager.h"
#include "sources/Game.h"
#include "sources/characters/Parrot/Class.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/controls/controls.h"
#include "sources/scenes/SceneNames.h"
#include "sources/scenes/custom_scene.h"
#include "sources/scenes/menu2.h"
#include "sources/scenes/scene2.h"
#include "sources/sharedData.h"
#include "sources/ui/NewDialog/Class.h"

using namespace tiptoe;
using scenes::scene2;

namespace {

// Each test gets its own Game, launched to the menu and then sent straight to scene2 with the hero
// on the left. The tests move time forward themselves through ms() and judge the result by the
// scene's state and by the log lines gathered since the sink was added.
class DuskForest : public ::testing::Test {
 protected:
  static eng::EngineConfig config() { return game_test::gameLaunchConfig("scene2"); }
  void SetUp() override {
    ms(Game::kLaunchDelayMs + 50);
    ASSERT_TRUE(game.launched());
    // Bounded at 1200 steps, so a launch that does not reach the menu ends the loop instead of
    // hanging the run.
    for (int i = 0; i < 60 * 20 && manager.currentName() != scenes::names::kMenu; ++i) game.step();
    controls().init();
    sharedData().createNewRateContext();
    // Added before gotoScene so that lines logged on entering the scene are caught too, while
    // those of the launch are left out.
    logSink = eng::addLogSink([this](const std::string& l) { logLines.push_back(l); });
    manager.gotoScene(scenes::names::kScene2, {.params = {{"position", std::string("left")}}, .time = 0});
    ms(150);
    ASSERT_EQ(manager.currentName(), scenes::names::kScene2);
  }
  void TearDown() override {
    // The sink writes to logLines, which is declared after game and so destroyed before it; left
    // in place, a line logged while the game shuts down would reach a dead vector.
    eng::removeLogSink(logSink);
    std::filesystem::remove_all(game.engine().config().documentsDir);
  }

  void ms(double t) { game.engine().advanceMs(t); }
  // Null when the manager has no scene2 under that name. It is looked up on each call, so after a
  // restart it gives the new scene, not the old one.
  std::shared_ptr<scene2> scene() { return std::dynamic_pointer_cast<scene2>(manager.getScene(scenes::names::kScene2)); }
  std::shared_ptr<Gnome> hero() { return sharedData().gnome; }
  bool solid(const eng::DisplayPtr& wall) { return !eng::physics().body(*wall).isSensor(); }
  bool logged(const std::string& text) {
    return std::any_of(logLines.begin(), logLines.end(), [&](auto& l) { return l.find(text) != std::string::npos; });
  }
  // Runs until the scene's talk is open (at most `limitMs`), then skips it.
  void skipTalk(double limitMs) {
    // Polls in 100 ms steps. A failed ASSERT_TRUE below leaves only this helper, so the calling
    // test still runs on.
    for (double t = 0; t < limitMs && !scene()->conversation(); t += 100) ms(100);
    ASSERT_TRUE(scene()->conversation());
    scene()->conversation()->skipConfirmed();
    ms(100);
  }
  // Through the walk-in, the entry talk, the comet and the wipe.
  void toTheDarkForest() {
    skipTalk(4000);
    ms(scene2::kCometMs + scene2::kWipeMs + 200);
  }

  Game game{config()};
  eng::SceneManager& manager = eng::composer();
  int logSink = 0;
  std::vector<std::string> logLines;
};

}  // namespace

TEST_F(DuskForest, HeroWalksInFromTheEdgeWithoutBeingPushedOutByTheLeftWall) {
  auto s = scene();
  const auto& m = eng::display();
  ASSERT_TRUE(s && hero());
  auto& shared = sharedData();
  EXPECT_TRUE(s->walls.waiting("left")) << "the hero stands in the left wall";
  EXPECT_FALSE(solid(shared.leftWall));
  EXPECT_TRUE(solid(shared.rightWall));
  EXPECT_FLOAT_EQ(shared.leftWall->x, m.screenOriginX - 10);
  EXPECT_FLOAT_EQ(shared.floor->y, m.centerY() + 135);

  // The lowest x is kept over all 150 frames (2.5 s), because a hero shoved out by the wall could
  // be back in place by the end of the walk.
  float leftmost = hero()->x;
  for (int i = 0; i < 150; ++i) {
    ms(1000.0 / 60);
    leftmost = std::min(leftmost, hero()->x);
  }
  EXPECT_GE(leftmost, m.screenOriginX - 1) << "pushed out of the scene";
  EXPECT_NEAR(hero()->x, m.centerX() + scene2::kWalkInDx, 3);
  EXPECT_FALSE(s->walls.waiting("left"));
  EXPECT_TRUE(solid(shared.leftWall));
  // The layers drifted against the walk, each at its own rate.
  const float walked = hero()->x - m.screenOriginX;
  // With 200 units walked the bushes should stand near -100 and the background near -10, while the
  // gameplay layer stays at exactly 0.
  EXPECT_NEAR(s->paralax->layer(scene2::bushes)->x, -0.5f * walked, 1);
  EXPECT_NEAR(s->paralax->layer(scene2::background)->x, -0.05f * walked, 0.2);
  EXPECT_EQ(s->paralax->layer(scene2::gameplay)->x, 0);
}

TEST_F(DuskForest, CometWipeAndBirdsLeadIntoTheDarkForest) {
  auto s = scene();
  skipTalk(4000);  // a skipped line's action still starts the comet
  EXPECT_TRUE(logged("scene2: comet"));
  EXPECT_FALSE(logged("scene2: wipe"));
  EXPECT_TRUE(solid(sharedData().rightWall)) << "no leaving before the wipe";
  // skipTalk has already let up to 100 ms of the comet pass, so this wait ends early in the wipe,
  // before the forest turns dark.
  ms(scene2::kCometMs);
  EXPECT_TRUE(logged("scene2: wipe"));
  EXPECT_FALSE(s->comet->isVisible);
  EXPECT_FALSE(s->forestDark());
  ms(scene2::kWipeMs + 100);
  EXPECT_TRUE(s->forestDark());
  EXPECT_FLOAT_EQ(s->darkMask->x, scene2::kMaskEndX);
  EXPECT_FLOAT_EQ(s->duskMask->x, scene2::kMaskEndX);
  EXPECT_TRUE(s->duskRemoved);
  EXPECT_TRUE(solid(sharedData().leftWall));
  EXPECT_FALSE(solid(sharedData().rightWall));
  ms(400);  // the last bird pops 1700 ms after the wipe started
  // Without abs a mirrored picture with xScale -1 would pass as shrunk.
  for (const auto& bird : s->birdList) EXPECT_LT(std::abs(bird.picture->xScale), 0.01f);
}

TEST_F(DuskForest, SkippedDarkTalkSendsTheParrotOffAndTheHeroWalksOn) {
  toTheDarkForest();
  auto s = scene();
  skipTalk(1000);
  EXPECT_TRUE(logged("talk: l2_d1_i3 (8 rows)"));
  EXPECT_FALSE(s->conversation());
  // The parrot may already be gone, so a null pointer is accepted; one that is still there must be
  // marked as out.
  if (s->parrot) {
    EXPECT_TRUE(s->parrot->out());
  }
  hero()->go(Direction::Right);
  for (int i = 0; i < 60 * 5 && manager.currentName() != scenes::names::kScene3; ++i) ms(1000.0 / 60);
  EXPECT_EQ(manager.currentName(), scenes::names::kScene3);
  ms(300);  // built behind its loading picture
  EXPECT_TRUE(logged("scene3 entered from left"));
}

TEST_F(DuskForest, RestartsOfLevelTwoBeginHereAndBuildBothScenesAfresh) {
  auto data = scene()->getResetData();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->startScene, scenes::names::kScene2);
  // Vector equality compares order as well, so scene2 has to be listed before scene3.
  EXPECT_EQ(data->scenesToRemove, (std::vector<std::string>{scenes::names::kScene2, scenes::names::kScene3}));
}

TEST_F(DuskForest, LevelMenusSecondTileStartsTheDuskForestAfresh) {
  toTheDarkForest();
  ASSERT_TRUE(scene()->forestDark());
  manager.gotoScene(scenes::names::kLevelMenu, {.time = 0});
  ms(1500);
  ASSERT_EQ(manager.currentName(), scenes::names::kLevelMenu);
  // Drops the lines of the entry made by SetUp, so that the entry check below can be met by the
  // new start alone.
  logLines.clear();
  ASSERT_TRUE(scenes::menu2::startLevel(2));
  ms(1500);
  EXPECT_EQ(manager.currentName(), scenes::names::kScene2);
  EXPECT_TRUE(logged("scene2 entered from left"));
  ASSERT_TRUE(scene());
  EXPECT_FALSE(scene()->forestDark()) << "every play of level 2 starts at dusk";
  EXPECT_FALSE(scene()->duskRemoved);
}

TEST_F(DuskForest, NoCompanionAnimalComesToTheForest) {
  for (const char* animal : {"rat", "lizard", "gnome"}) {
    AnimalSelectorEvent e;
    e.animalName = animal;
    // The event is handed straight to the scene; the 500 ms then give an animal that comes with a
    // delay time to show up.
    scene()->animalSelector(e);
    ms(500);
    EXPECT_FALSE(scene()->animal) << animal;
    EXPECT_FALSE(scene()->lastSelectorAnimalName) << animal;
  }
}
