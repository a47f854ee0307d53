// The rating of a level run as the level scenes rely on it: stars from the failures, a stored
// score that never goes down, captures that add up across caught restarts, and a fresh run from
// the pause panel's retry, the summary's retry and next, and the level menu.
#include "fixtures/GameLaunchConfig.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "scene/SceneManager.h"
#include "sources/AppDelegate/Class.h"
#include "sources/Game.h"
#include "sources/controls/controls.h"
#include "sources/other/GameManager.h"
#include "sources/other/RateManager.h"
#include "sources/other/gotcha/CatchableHero.h"
#include "sources/other/gotcha/gotcha.h"
#include "sources/scenes/custom_scene.h"
#include "sources/scenes/level/LevelScene.h"
#include "sources/scenes/menu2.h"
#include "sources/sharedData.h"
#include "sources/ui/PausePanel/Panel.h"
#include "sources/ui/SummaryPanel/Panel.h"

using namespace tiptoe;

// Every count is checked twice, through starsForFailures() and through a new RateManager failed
// that many times, so the two must agree. The rows sit on the borders: no failure gives 3, one or
// two give 2, three or more give 1.
TEST(LevelStars, FromTheFailuresOfTheRun) {
  const std::pair<int, int> cases[] = {{0, 3}, {1, 2}, {2, 2}, {3, 1}, {4, 1}, {10, 1}};
  for (auto [failures, stars] : cases) {
    EXPECT_EQ(starsForFailures(failures), stars) << failures << " failures";
    RateManager run;
    for (int i = 0; i < failures; ++i) run.fail();
    EXPECT_EQ(run.rate(), stars) << failures << " failures, rating context";
  }
}

TEST(LevelRecord, StoredPointsNeverGoDownAndTheLevelStaysFinished) {
  struct Case {
    const char* what;
    int stored, earned, expected;
  };
  const Case cases[] = {
      {"first finish", 0, 3, 3}, {"better", 1, 2, 2}, {"worse keeps the old", 3, 1, 3}, {"same", 2, 2, 2},
      {"more than three is three", 0, 7, 3},
  };
  // The result is the larger of the stored and the earned points, with the earned ones cut to 3:
  // stored 3 and earned 1 stays 3, stored 0 and earned 7 becomes 3. A new GameManager for every
  // row keeps an earlier row's finished flag out of this one.
  for (const auto& c : cases) {
    GameManager progress;
    progress.level(1).points = c.stored;
    ASSERT_TRUE(recordLevelResult(progress, 1, c.earned)) << c.what;
    EXPECT_EQ(progress.level(1).points, c.expected) << c.what;
    EXPECT_TRUE(progress.level(1).finished) << c.what;
    EXPECT_FALSE(progress.level(2).finished) << c.what;
  }
  GameManager progress;
  // Levels count from 1 to kLevelCount, so the numbers just outside on both sides are refused with
  // false.
  EXPECT_FALSE(recordLevelResult(progress, 0, 3));
  EXPECT_FALSE(recordLevelResult(progress, GameManager::kLevelCount + 1, 3));
}

namespace {

constexpr const char* kLevelName = "tests/ratedLevel";

// The least the caught sequence needs here: one group as the figure, a second for the skeleton,
// and false for climbing, pushing and gripping, so he counts as standing free.
struct StandInHero : eng::Group, CatchableHero {
  eng::GroupPtr side;
  static std::shared_ptr<StandInHero> create(eng::ParentRef parent) {
    auto h = eng::make<StandInHero>(parent.group);
    h->side = eng::newGroup(h.get());
    return h;
  }
  // shared_from_this() needs an owning shared_ptr, so the hero has to come from create() and
  // cannot live on the stack.
  eng::DisplayPtr heroDisplay() override { return shared_from_this(); }
  bool climbing() const override { return false; }
  bool pushing() const override { return false; }
  bool gripping() const override { return false; }
  void endClimb(float, float) override {}
  void cancelPush() override {}
  void endGrip() override {}
  void stop() override {}
  void setBusy(bool) override {}
  void disableKeyInput() override {}
  void enableGotcha() override {}
  void makeBodyStatic() override {}
  void insertSkeleton() override {}
  eng::DisplayPtr skeletonGroup() override { return side; }
};

// A level scene that restarts at itself.
struct RatedLevel : LevelScene {
  std::shared_ptr<StandInHero> hero;
  RatedLevel() {
    ownName = kLevelName;
    restartData = ResetData{kLevelName, {kLevelName}};
  }
  void onCreate(eng::SceneEvent&) override { switching = false; }
  void willShow(eng::SceneEvent&) override { hero = StandInHero::create(mainView); }
};

class LevelRun : public ::testing::Test {
 protected:
  static eng::EngineConfig config() { return game_test::gameLaunchConfig("rating"); }
  // The game has to launch before the test scene is registered and entered. The wait for the menu
  // is capped at 60 * 20 = 1200 steps, so it ends even if the menu does not come. The new rate
  // context starts the count at 0.
  void SetUp() override {
    ms(Game::kLaunchDelayMs + 50);
    ASSERT_TRUE(game.launched());
    for (int i = 0; i < 60 * 20 && manager.currentName() != "sources/scenes/menu"; ++i) game.step();
    manager.registerScene(kLevelName, [] { return customScene().create<RatedLevel>(); });
    controls().init();
    sharedData().createNewRateContext();
    enter();
  }
  void TearDown() override { std::filesystem::remove_all(game.engine().config().documentsDir); }

  void ms(double t) { game.engine().advanceMs(t); }
  void enter() {
    manager.gotoScene(kLevelName, {.params = {{"position", std::string("left")}}, .time = 0});
    ms(300);
    ASSERT_EQ(manager.currentName(), kLevelName);
  }
  std::shared_ptr<RatedLevel> level() { return std::dynamic_pointer_cast<RatedLevel>(manager.getScene(kLevelName)); }
  // Caught, and back in the rebuilt level after the caught sequence's restart.
  void caught() {
    // Looked up on every call, because a restart rebuilds the level and its hero.
    auto scene = level();
    ASSERT_TRUE(scene && scene->hero);
    gotcha(*scene, scene->hero, kLevelName, {kLevelName});
    ms(CaughtSequence::kRestartMs + 500);
    ASSERT_EQ(manager.currentName(), kLevelName);
  }
  // Read through sharedData() every time, since a fresh run may put another context there.
  int failures() { return sharedData().rateContext->failCoutner; }

  Game game{config()};
  eng::SceneManager& manager = eng::composer();
};

}  // namespace

// The count outlives the rebuilt scene: one capture leaves 1 and two stars, two more leave 3 and
// one star.
TEST_F(LevelRun, CapturesAddUpOverCaughtRestarts) {
  caught();
  EXPECT_EQ(failures(), 1);
  EXPECT_EQ(sharedData().rateContext->rate(), 2);
  caught();
  caught();
  EXPECT_EQ(failures(), 3);
  EXPECT_EQ(sharedData().rateContext->rate(), 1);
}

TEST_F(LevelRun, ThePausePanelsRetryStartsAFreshRun) {
  caught();
  caught();
  ASSERT_EQ(failures(), 2);
  auto* panel = dynamic_cast<PausePanel*>(appDelegate().pausePanel.get());
  ASSERT_TRUE(panel);
  panel->restartLevel();
  ms(300);
  EXPECT_EQ(manager.currentName(), kLevelName);
  EXPECT_EQ(failures(), 0);
  EXPECT_EQ(sharedData().rateContext->rate(), 3);
}

TEST_F(LevelRun, TheSummarysRetryAndNextStartAFreshRun) {
  // Both buttons lead back to this level, so the scene name cannot tell them from a caught
  // restart; the count does. A capture opens every pass because a pass ends with the count at 0.
  for (const char* button : {"retry", "next"}) {
    caught();
    ASSERT_GE(failures(), 1) << button;
    auto summary = SummaryPanel::create(level()->view, 240, 160, {kLevelName}, kLevelName);
    summary->show(PanelArgs{2});
    ms(1500);
    auto& b = std::string(button) == "retry" ? summary->retryButton : summary->nextButton;
    ASSERT_TRUE(b->onClick) << button;
    b->onClick(*b);
    ms(1000);
    EXPECT_EQ(manager.currentName(), kLevelName) << button;
    EXPECT_EQ(failures(), 0) << button;
  }
}

TEST_F(LevelRun, TheLevelMenuStartsAFreshRun) {
  caught();
  ASSERT_EQ(failures(), 1);
  const auto before = sharedData().rateContext;
  ASSERT_TRUE(scenes::menu2::startLevel(1));
  // The menu puts another context in place instead of clearing the old one, and has done so when
  // startLevel() returns, as no time is advanced here.
  EXPECT_NE(sharedData().rateContext, before);
  EXPECT_EQ(failures(), 0);
}
