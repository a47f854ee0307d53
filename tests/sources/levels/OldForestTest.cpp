// The old level-1 forest (scene1) and the parallax test scene that leads to it: the fox's bubble
// and the trap it unlocks, the right edge that opens only once the fox is free, the story
// progress saved on the way out, the little birds' perches, and the parallax scene's layers
// and its two exits.
#include "fixtures/GameLaunchConfig.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Log.h"
#include "files/Random.h"
#include "input/Touch.h"
#include "physics/Physics.h"
#include "scene/SceneManager.h"
#include "sources/Game.h"
#include "sources/characters/bunny/Bunny.h"
#include "sources/characters/fox/Fox.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/characters/ltl_bird/LtlBird.h"
#include "sources/controls/controls.h"
#include "sources/other/SaveModule.h"
#include "sources/other/game_state.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/SceneNames.h"
#include "sources/scenes/forest/ForestDark.h"
#include "sources/base/UseSpot.h"
#include "sources/scenes/oldForest/Perches.h"
#include "sources/scenes/paralax_scene.h"
#include "sources/scenes/scene1.h"
#include "sources/sharedData.h"
#include "sources/ui/Dialog/Dialog.h"
#include "sources/ui/NewDialog/Class.h"

using namespace tiptoe;
using scenes::paralax_scene;
using scenes::scene1;
namespace names = scenes::names;

namespace {

constexpr double kFrameMs = 1000.0 / 60;

class ForestScenes : public ::testing::Test {
 protected:
  static eng::EngineConfig config() { return game_test::gameLaunchConfig("oldforest"); }
  // The log sink is added after the launch and the wait for the menu, so logLines holds what the
  // scenes under test write and nothing from the start of the game.
  void SetUp() override {
    ms(Game::kLaunchDelayMs + 50);
    ASSERT_TRUE(game.launched());
    for (int i = 0; i < 60 * 20 && manager.currentName() != names::kMenu; ++i) game.step();
    controls().init();
    logSink = eng::addLogSink([this](const std::string& l) { logLines.push_back(l); });
  }
  void TearDown() override {
    // The sink's lambda holds a pointer to this fixture, so it has to be removed before the
    // fixture and its logLines go away.
    eng::removeLogSink(logSink);
    std::filesystem::remove_all(game.engine().config().documentsDir);
  }

  void enter(const char* name, const char* position) {
    manager.gotoScene(name, {.params = {{"position", std::string(position)}}, .time = 0});
    // Long enough for the switch, yet short of the old forest's fade, so its opening talk has not
    // begun when enter() returns.
    ms(150);
    ASSERT_EQ(manager.currentName(), name);
  }
  void ms(double t) { game.engine().advanceMs(t); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) ms(kFrameMs);
  }
  std::shared_ptr<scene1> forest() { return std::dynamic_pointer_cast<scene1>(manager.getScene(names::kScene1)); }
  std::shared_ptr<paralax_scene> test() {
    return std::dynamic_pointer_cast<paralax_scene>(manager.getScene(names::kParalaxScene));
  }
  // Looked up on every call, because a walk can end in another scene with another hero or with
  // none.
  std::shared_ptr<Gnome> hero() { return sharedData().gnome; }
  // An open wall keeps its body and its place but is a sensor, so it no longer stops the hero.
  bool solid(const eng::DisplayPtr& wall) { return !eng::physics().body(*wall).isSensor(); }
  // Finds the text anywhere in a line. "scene1: fox bubble" would therefore also match "scene1:
  // fox bubble seen", which is why the openings of the bubble are counted by comparing whole
  // lines.
  bool logged(const std::string& text) {
    return std::any_of(logLines.begin(), logLines.end(), [&](auto& l) { return l.find(text) != std::string::npos; });
  }
  // Walks the hero that way until `done` or `limit` frames have passed, then stops him.
  template <class Done>
  void walk(Direction d, Done done, int limit = 60 * 8) {
    hero()->go(d);
    // The condition is tested before every frame, so a walk whose goal is already met takes no
    // frame at all. The default limit of 480 frames is 8 seconds.
    for (int i = 0; i < limit && !done(); ++i) frames(1);
    // The goal may have been another scene, so the hero can be null or gone by now; stop() is for
    // one who is still there.
    if (hero() && !hero()->gone()) hero()->stop();
  }
  // Past the opening talk (the hero keeps his keys through it).
  void skipTalk() {
    for (int i = 0; i < 120 && !forest()->conversation(); ++i) frames(1);
    ASSERT_TRUE(forest()->conversation());
    forest()->conversation()->skipConfirmed();
    ms(300);
  }
  float cx() const { return eng::display().centerX(); }
  bool nearFoxNow() { return hero()->x > cx() + scene1::kHintFrom && hero()->x < cx() + scene1::kHintTo; }
  // From the entry spot into the fox's stretch, until the bubble opens.
  void toTheBubble() {
    // The talk is closed first, so that the walk begins with the scene settled. The bubble then
    // opens by itself once the hero is inside the stretch, without any action from him.
    skipTalk();
    walk(Direction::Right, [&] { return forest()->hint != nullptr; });
    ASSERT_TRUE(forest()->hint);
  }
  void seeBubbleThrough() {
    toTheBubble();
    // The scene's hint pointer may change when the bubble closes, so the clicks go through a copy.
    auto bubble = forest()->hint;
    // One click for every picture: with two pictures the first click turns to the second and the
    // second click ends the bubble, which is what unlocks the trap. The hero has to be in the
    // stretch meanwhile, or a click closes it unseen.
    for (int i = 0; i < bubble->imageCount(); ++i) {
      bubble->click();
      ms(400);
    }
  }
  // Can be null once the trap has been opened, so a check made after that has to allow for it.
  std::shared_ptr<IItem> trapItem() { return forest()->trapTop->iparent(); }
  void openTrap() {
    ASSERT_TRUE(trapItem());
    trapItem()->use();
    ms(4000);  // the walk to the latch and the 2 s of work
  }

  Game game{config()};
  eng::SceneManager& manager = eng::composer();
  int logSink = 0;
  std::vector<std::string> logLines;
};

}  // namespace

// ---------------------------------------------------------------- the old forest

TEST_F(ForestScenes, TheTrapStaysShutUntilTheFoxsBubbleHasBeenSeenToItsEnd) {
  enter(names::kScene1, "left");
  auto s = forest();
  ASSERT_TRUE(s && s->trapTop && trapItem());
  EXPECT_TRUE(trapItem()->disabled) << "the trap cannot be opened before the bubble";
  EXPECT_FALSE(s->hint);

  toTheBubble();
  EXPECT_TRUE(nearFoxNow());
  EXPECT_TRUE(s->foxInterrupt);
  EXPECT_TRUE(trapItem()->disabled) << "nor while the bubble shows";
  // A few frames give the scene time to choose what it offers the hero; a disabled trap must not
  // be chosen.
  frames(5);
  EXPECT_NE(s->offeredItem(), trapItem());

  auto bubble = s->hint;
  bubble->click();  // on to the second picture
  ms(400);
  EXPECT_TRUE(trapItem()->disabled);
  bubble->click();  // the last picture: seen to the end
  ms(400);
  EXPECT_TRUE(bubble->removed());
  EXPECT_TRUE(logged("scene1: fox bubble seen"));
  EXPECT_FALSE(trapItem()->disabled);
  // The bubble opens at the near side of the stretch, so he goes on for 20 frames, a third of a
  // second, before the trap is expected as the offered item. The last 3 frames let the offer
  // follow his stop.
  hero()->go(Direction::Right);
  frames(20);
  hero()->stop();
  frames(3);
  EXPECT_EQ(s->offeredItem(), trapItem()) << "hero at " << hero()->x << ", " << hero()->y << "; trap at "
                                          << s->trapTop->x << ", " << s->trapTop->y;

  // It never opens again in this scene.
  const auto opened = std::count_if(logLines.begin(), logLines.end(), [](auto& l) { return l == "scene1: fox bubble"; });
  // Leaving the stretch and coming back is what starts an unfinished bubble again; after one seen
  // to its end the number of openings has to stay as it was.
  walk(Direction::Left, [&] { return hero()->x < cx() - 150; });
  walk(Direction::Right, [&] { return nearFoxNow(); });
  frames(10);
  EXPECT_EQ(std::count_if(logLines.begin(), logLines.end(), [](auto& l) { return l == "scene1: fox bubble"; }), opened);
}

TEST_F(ForestScenes, WalkingAwayFromTheBubbleClosesItWithoutOpeningTheTrapAndItStartsAgainOnReturn) {
  enter(names::kScene1, "left");
  toTheBubble();
  auto s = forest();
  auto first = s->hint;
  // He goes 20 units past the border, so the click below surely finds him outside the stretch.
  // There it closes the bubble at the first picture instead of turning to the next.
  walk(Direction::Left, [&] { return hero()->x < cx() + scene1::kHintFrom - 20; });
  first->click();
  ms(400);
  EXPECT_TRUE(first->removed());
  EXPECT_FALSE(s->foxInterrupt);
  EXPECT_TRUE(trapItem()->disabled);
  EXPECT_FALSE(logged("scene1: fox bubble seen"));

  // The scene may still hold the closed bubble, so a hint that is merely set proves nothing; it
  // has to differ from the first one.
  walk(Direction::Right, [&] { return s->hint && s->hint != first; });
  ASSERT_TRUE(s->hint);
  EXPECT_NE(s->hint, first);
  EXPECT_EQ(s->hint->imageId, 1) << "from the first picture";
}

TEST_F(ForestScenes, TheRightEdgeStaysClosedUntilTheFoxIsFreeThenTheStoryIsSavedOnTheWayToLevelTwo) {
  enter(names::kScene1, "left");
  auto& shared = sharedData();
  EXPECT_TRUE(solid(shared.leftWall));
  EXPECT_TRUE(solid(shared.rightWall));
  // The wall stands 10 units beyond the visible edge: with the screen starting at 0 and 480 wide,
  // at 490.
  EXPECT_FLOAT_EQ(shared.rightWall->x, eng::display().screenOriginX + eng::display().actualContentWidth + 10);

  seeBubbleThrough();
  // Trying the edge first: the wall holds him.
  walk(Direction::Right, [&] { return manager.currentName() != names::kScene1; }, 60 * 5);
  EXPECT_EQ(manager.currentName(), names::kScene1);
  // With nothing saved the table may be missing or empty, and both count as no level finished.
  auto before = SaveModule::loadTable(game_state::kFinishedFile);
  EXPECT_TRUE(!before || before->empty()) << "nothing finished yet";
  // The hero is brought within 20 units of where he stands to work the latch, so the fixed wait in
  // openTrap() covers the short walk and the work.
  walk(Direction::Left, [&] { return std::fabs(hero()->x - (cx() + scene1::kTrapWalkDx)) < 20; });

  // Kept across the change of scene, because the bunny is checked after the forest has been left.
  auto s = forest();
  openTrap();
  EXPECT_TRUE(s->trapOpened);
  EXPECT_EQ(s->foxFigure->state(), Fox::State::run);
  // The game state knows of the finished level as soon as the trap is open. The file is read after
  // the way out, since that is where the saving is tested.
  EXPECT_TRUE(gameState().isLevelFinished(1));
  EXPECT_TRUE(logged("scene1: right edge open"));
  EXPECT_FALSE(solid(shared.rightWall));
  EXPECT_TRUE(trapItem() == nullptr || trapItem()->disabled) << "the trap opens once";
  EXPECT_FLOAT_EQ(s->trapTop->picture->quadCorner(0, 0)[0], scene1::kLidX);

  walk(Direction::Right, [&] { return manager.currentName() == names::kScene2; });
  EXPECT_EQ(manager.currentName(), names::kScene2);
  auto finished = SaveModule::loadTable(game_state::kFinishedFile);
  ASSERT_TRUE(finished);
  ASSERT_TRUE(finished->is_array());
  EXPECT_NE(std::find(finished->begin(), finished->end(), 1), finished->end()) << *finished;
  EXPECT_TRUE(!s->bunny || s->bunny->removed());
  ms(300);
  EXPECT_TRUE(logged("scene2 entered from left"));
}

TEST_F(ForestScenes, AFinishedStoryLevelOpensTheRightEdgeAsSoonAsTheForestShows) {
  // Has to come before enter(), because the forest decides about its right edge while it is being
  // shown.
  gameState().storyLevel(1)->finish(false);
  enter(names::kScene1, "right");
  EXPECT_FALSE(solid(sharedData().rightWall));
  EXPECT_NEAR(hero()->x, eng::display().screenOriginX + eng::display().actualContentWidth - 30, 1);
  // He walks off while the talk is still open: it stays behind.
  ms(scene1::kFadeMs + 600);  // the talk has faded in and settled the hero
  auto talk = forest()->conversation();
  ASSERT_TRUE(talk);
  // He starts 30 units inside the right edge, so 3 seconds are plenty for the walk. The talk
  // pointer is kept to see it removed after its scene is gone.
  walk(Direction::Right, [&] { return manager.currentName() == names::kScene2; }, 60 * 3);
  EXPECT_EQ(manager.currentName(), names::kScene2);
  EXPECT_TRUE(talk->removed());
}

TEST_F(ForestScenes, EveryShowingOpensThePlaceholderTalkAfterTheFadeWithTheHeroFreeToWalk) {
  enter(names::kScene1, "left");
  EXPECT_FALSE(forest()->conversation());
  ms(scene1::kFadeMs + 100);
  ASSERT_TRUE(forest()->conversation());
  EXPECT_TRUE(logged("talk: scene1_d1_i1 (7 rows)"));
  EXPECT_TRUE(hero()->keysEnabled());
  forest()->conversation()->skipConfirmed();
  ms(400);
  EXPECT_FALSE(forest()->conversation());
  EXPECT_TRUE(hero()->keysEnabled());
}

TEST_F(ForestScenes, BackgroundBirdsWaitWhileTheForestIsDark) {
  enter(names::kScene1, "left");
  auto s = forest();
  auto birdsNow = [&] { return s->paralax->layer(scene1::backTrees)->numChildren(); };
  setForestDark(true);
  const int before = birdsNow();
  // Set to 0 so the reading is easy to judge: 3000 ms in the dark bring it to about 3 seconds,
  // hence the bound of 2.5.
  s->deltaBird = 0;
  ms(3000);
  // Not an exact match, because birds made earlier may leave the layer during these 3 seconds.
  EXPECT_LE(birdsNow(), before) << "none made while dark";
  EXPECT_GT(s->deltaBird, 2.5) << "the time keeps gathering";
  setForestDark(false);
  frames(2);
  // The gathered 3 seconds are spent as soon as it is light again. Two frames add about 0.03, so a
  // value below 0.1 shows that the count has started over.
  EXPECT_LT(s->deltaBird, 0.1);
}

TEST_F(ForestScenes, ATouchedBirdFliesToAnotherPerchAndIgnoresTouchesOnTheWay) {
  enter(names::kScene1, "left");
  auto s = forest();
  ASSERT_EQ(s->birds.size(), 3u);
  auto entry = s->birds[0];
  const float fromX = entry->bird->x, fromY = entry->bird->y;
  eng::TouchEvent began;
  began.phase = "began";
  eng::TouchEvent ended = began;
  ended.phase = "ended";
  EXPECT_FALSE(s->touchBird(entry, ended)) << "only a touch that begins is taken";
  ASSERT_TRUE(s->touchBird(entry, began));
  EXPECT_TRUE(entry->busy);
  EXPECT_FALSE(s->touchBird(entry, began)) << "a flying bird ignores touches";
  for (int i = 0; i < 60 * 20 && entry->busy; ++i) frames(1);
  EXPECT_FALSE(entry->busy);
  // Both coordinates have to be the same for it to be the old perch, as two perches may share one
  // of them.
  EXPECT_FALSE(entry->bird->x == fromX && entry->bird->y == fromY) << "a new perch";
  int taken = 0;
  // The flags add up as 0 or 1. Three birds hold three perches before and after the flight, so the
  // old perch was freed and one new one taken.
  for (const auto& p : s->perches.all()) taken += p.occupied;
  EXPECT_EQ(taken, 3);
}

TEST(Perches, AMoveTakesAFreePerchNeverTheOneLeftAndFreesIt) {
  eng::Engine engine(eng::EngineConfig::forTests());
  // The choice between the free perches at 30 and 40 may fall either way, so the move is repeated
  // on fresh perches. The bird leaves the second perch, at 10, and the taken ones stay at 3 - 1 +
  // 1 = 3.
  for (int round = 0; round < 40; ++round) {
    Perches perches({{0, 0, true}, {10, 0, true}, {20, 0, true}, {30, 0, false}, {40, 0, false}});
    auto to = perches.move(10, 0);
    ASSERT_TRUE(to);
    EXPECT_TRUE(to->x == 30 || to->x == 40);
    EXPECT_FALSE(perches.all()[1].occupied);
    int taken = 0;
    for (const auto& p : perches.all()) taken += p.occupied;
    EXPECT_EQ(taken, 3);
  }
  Perches full({{0, 0, true}, {10, 0, true}});
  // With no free perch the move returns nothing, and the bird's own perch must not be given up on
  // the way to that answer.
  EXPECT_FALSE(full.move(0, 0));
  EXPECT_TRUE(full.all()[0].occupied) << "nothing changes when no perch is free";
}

TEST(Perches, TheFlyOffPointLiesFiveToSixHundredUnitsAsideAboveTheScreen) {
  eng::Engine engine(eng::EngineConfig::forTests());
  bool left = false, right = false;
  // From x = 100 a point lies between -500 and -400 or between 600 and 700. Many draws are made
  // because both sides have to turn up at least once.
  for (int i = 0; i < 200; ++i) {
    const eng::Vec2 p = Perches::flyOffPoint(100);
    const float d = std::fabs(p.x - 100);
    EXPECT_GE(d, 500);
    EXPECT_LE(d, 600);
    EXPECT_EQ(p.y, Perches::kFlyOffY);
    (p.x < 100 ? left : right) = true;
  }
  EXPECT_TRUE(left && right);
}

// ---------------------------------------------------------------- the parallax test scene

TEST_F(ForestScenes, TheParallaxSceneHoldsTheHeroBetweenItsFarLayersAndItsBushes) {
  enter(names::kParalaxScene, "left");
  auto s = test();
  ASSERT_TRUE(s && s->paralax);
  ASSERT_EQ(s->paralax->layers().size(), 4u);
  auto& kids = s->view->children();
  // The place in the view's child list is the drawing order, so a layer with a smaller index than
  // the hero's lies behind him and one with a larger index in front.
  auto at = [&](const eng::DisplayPtr& o) { return std::find(kids.begin(), kids.end(), o) - kids.begin(); };
  const auto heroAt = at(s->heroLayer);
  for (int i = 1; i <= 3; ++i) EXPECT_LT(at(s->paralax->layer(i)), heroAt) << "layer " << i;
  EXPECT_GT(at(s->paralax->layer(4)), heroAt);
  EXPECT_EQ(hero()->parent(), s->heroLayer.get());
  EXPECT_FLOAT_EQ(hero()->x, eng::display().screenOriginX);
  EXPECT_FLOAT_EQ(sharedData().floor->y, eng::display().screenOriginY + eng::display().actualContentHeight - 40);
}

TEST_F(ForestScenes, TheParallaxLayersDriftAgainstTheWalkEachAtItsRateAndNotOnTheFirstFrame) {
  enter(names::kParalaxScene, "left");
  auto s = test();
  frames(1);
  // The first frame has no earlier hero position to compare with, so it just stores one in
  // previousX. Taking his place on screen as a distance walked would make the layers jump.
  for (int i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(s->paralax->layer(i)->x, 0) << "layer " << i;
  const float startX = s->previousX;
  walk(Direction::Right, [&] { return hero()->x > startX + 150; });
  const float walked = s->previousX - startX;  // as far as the layers have been told
  // A layer moves by its rate times the distance, to the other side: at a rate of 0.5, 150 units
  // to the right give -75. Layers count from 1 and kLayers from 0, hence the i - 1.
  for (int i = 1; i <= 4; ++i)
    EXPECT_NEAR(s->paralax->layer(i)->x, -paralax_scene::kLayers[static_cast<size_t>(i - 1)].rate * walked, 0.5)
        << "layer " << i;
  EXPECT_FLOAT_EQ(s->heroLayer->x, 0);
}

TEST_F(ForestScenes, TheParallaxSceneLeadsRightToTheProfessorsGarden) {
  enter(names::kParalaxScene, "left");
  walk(Direction::Right, [&] { return manager.currentName() == names::kScene3; });
  EXPECT_EQ(manager.currentName(), names::kScene3);
}

TEST_F(ForestScenes, TheWayLeftToTheOldForestOpensOnlyOnceTheForestHasGoneDark) {
  enter(names::kParalaxScene, "left");
  EXPECT_TRUE(solid(sharedData().leftWall)) << "the forest flag is cleared when the scene is built";
  // Three seconds against a closed wall; the condition would end the walk early if he got through.
  walk(Direction::Left, [&] { return manager.currentName() != names::kParalaxScene; }, 60 * 3);
  EXPECT_EQ(manager.currentName(), names::kParalaxScene);

  // Shown again later with the forest dark: the left wall lets him through.
  // As the dusk forest leaves things after its wipe: the forest dark, its right wall open and off
  // beyond the right edge (this scene moves no wall).
  enter(names::kMenu, "left");
  // Set after the first visit, because building the scene clears the flag. The second showing
  // leaves it alone, and the left wall then opens from it.
  setForestDark(true);
  sharedData().rightWall->x = eng::display().screenOriginX + eng::display().actualContentWidth + 10;
  enter(names::kParalaxScene, "right");
  EXPECT_NEAR(hero()->x, eng::display().screenOriginX + eng::display().actualContentWidth - 30, 1);
  EXPECT_FALSE(solid(sharedData().leftWall));
  walk(Direction::Left, [&] { return manager.currentName() == names::kScene1; }, 60 * 8);
  EXPECT_EQ(manager.currentName(), names::kScene1) << "hero at " << hero()->x;
  ms(300);
  EXPECT_TRUE(logged("scene1 entered from right"));
}
