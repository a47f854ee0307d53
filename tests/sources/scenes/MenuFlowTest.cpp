/*
 * Checks the level menu's unlock and star rules on plain progress data, then drives the real game
 * through its menus to see saved progress, a reset and the store link take effect. The plain tests
 * hand a GameManager to tileStates and compare what comes back. The flow tests launch a Game, step
 * it until the main menu is up, switch scenes through the composer and tap buttons with injected
 * touches. Launches within one test share a documents folder, which is how progress saved by the
 * first reaches the second.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Log.h"
#include "device/Device.h"
#include "input/Input.h"
#include "scene/SceneManager.h"
#include "sources/Game.h"
#include "sources/other/GameManager.h"
#include "sources/config/Links.h"
#include "sources/scenes/menu.h"
#include "sources/ui/TextButton2/Button.h"
#include "sources/scenes/menu2.h"
#include "sources/scenes/settings.h"
#include "sources/sharedData.h"
#include "sources/ui/AlertBox/AlertBox.h"
#include "sources/ui/SpriteButton/Button.h"
#include "sources/ui/menu/LevelWidget/LevelWidget.h"

using namespace tiptoe;
using scenes::menu2;

namespace {

// Finished flags and points are set independently, so a level can be given points without being
// finished.
GameManager progressWithFinished(std::initializer_list<int> finished, std::initializer_list<std::pair<int, int>> points = {}) {
  GameManager gm;
  for (int id : finished) gm.level(id).finished = true;
  for (auto [id, p] : points) gm.level(id).points = p;
  return gm;
}

}  // namespace

TEST(LevelMenuTiles, UnlockFollowsTheFinishedLevelsWithinThisEdition) {
  struct Case {
    const char* what;
    GameManager progress;
    std::vector<int> open;
  };
  // Level 1 is open from the start and a later one opens when its predecessor is finished. With 1
  // and 3 finished, 2 and 4 open, but 3 stays locked because 2 is not finished.
  Case cases[] = {
      {"fresh progress", GameManager{}, {1}},
      {"level 1 finished", progressWithFinished({1}), {1, 2}},
      {"levels 1-3 finished", progressWithFinished({1, 2, 3}), {1, 2, 3, 4}},
      {"level 4 finished opens the closing screen", progressWithFinished({1, 2, 3, 4}), {1, 2, 3, 4, 5}},
      {"all finished: 6 to 15 never open", progressWithFinished({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}),
       {1, 2, 3, 4, 5}},
      {"only the level just before counts", progressWithFinished({1, 3}), {1, 2, 4}},
  };
  for (auto& c : cases) {
    std::vector<int> open;
    for (const auto& t : menu2::tileStates(c.progress))
      if (!t.locked) open.push_back(t.id);
    // Compares order as well, so tileStates has to return the tiles by ascending id.
    EXPECT_EQ(open, c.open) << c.what;
  }
}

TEST(LevelMenuTiles, StarsOfUnofferedLevelsAreNotShown) {
  // Index n - 1 holds level n. Level 2 gets 7 points and shows 3 stars; level 6 is finished with 2
  // points and still shows none.
  auto states = menu2::tileStates(progressWithFinished({1, 6}, {{1, 3}, {6, 2}, {2, 7}}));
  EXPECT_EQ(states[0].stars, 3);
  EXPECT_EQ(states[1].stars, 3) << "a damaged save's points are capped";
  EXPECT_EQ(states[5].stars, 0);
  EXPECT_FALSE(states[5].finished);
  EXPECT_FALSE(states[5].available);
}

namespace {

// The real game on a documents folder of its own.
class MenuFlow : public ::testing::Test {
 protected:
  // The path is the same throughout the process, so a second launch in a test finds what the first
  // one saved.
  static std::string docsDir() {
    auto dir = std::filesystem::temp_directory_path() / ("tiptoe-menu-flow-" + std::to_string(::getpid()));
    return dir.string();
  }
  void SetUp() override {
    // Emptied before each test rather than per launch; clearing it in launch() would lose the
    // progress under test.
    std::filesystem::remove_all(docsDir());
    std::filesystem::create_directories(docsDir());
    logSink = eng::addLogSink([this](const std::string& l) { lines.push_back(l); });
  }
  void TearDown() override { eng::removeLogSink(logSink); }
  std::unique_ptr<Game> launch() {
    auto c = eng::EngineConfig::forTests();
    c.documentsDir = docsDir();
    auto g = std::make_unique<Game>(c);
    return g;
  }
  // Looks before stepping, so a scene that is already current costs no frame, and looks once more
  // after the last step.
  bool waitFor(Game& g, const std::string& scene, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
      if (eng::composer().currentName() == scene) return true;
      g.step();
    }
    return eng::composer().currentName() == scene;
  }
  // Touches the object's local origin. The step in between lets the press be handled before the
  // release; the caller has to step again for the release to take effect.
  void tapOn(Game& g, const eng::DisplayObject& obj) {
    eng::Vec2 p = obj.localToContent({0, 0});
    eng::input().injectTouch("began", 7, p.x, p.y);
    g.step();
    eng::input().injectTouch("ended", 7, p.x, p.y);
  }
  std::vector<std::string> lines;
  int logSink = 0;
};

}  // namespace

TEST_F(MenuFlow, TheLevelMenuShowsTheSavedProgress) {
  {
    // The inner scope ends this game before the next one starts, so the second can know the
    // progress only from the saved file.
    auto g = launch();
    g->engine().advanceMs(300);
    auto& gm = *sharedData().gameManager;
    for (int id : {1, 2, 3}) gm.level(id).finished = true;
    gm.level(2).points = 2;
    gm.saveState();
  }
  auto g = launch();
  ASSERT_TRUE(waitFor(*g, "sources/scenes/menu"));
  g->engine().advanceMs(1000);
  eng::composer().gotoScene("sources/scenes/menu2");
  g->engine().advanceMs(1500);
  auto menu = std::dynamic_pointer_cast<menu2>(eng::composer().currentScene());
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->tiles.size(), 15u);
  for (int n = 1; n <= 15; ++n) {
    const auto& tile = *menu->tiles[static_cast<size_t>(n - 1)];
    // With levels 1 to 3 finished, tiles 1 to 4 react to touch. Tile 5 is drawn at full strength
    // but does not react yet, and 6 to 15 are dimmed.
    EXPECT_EQ(tile.listening(), n <= 4) << "tile " << n;
    EXPECT_FLOAT_EQ(tile.alpha, n <= 5 ? 1.0f : 0.85f) << "tile " << n;
  }
  EXPECT_TRUE(menu->tiles[0]->touchEnabled) << "touchable once its drop-in ended";
  EXPECT_TRUE(menu->bg1->isVisible) << "level 1 finished: the first background";
  EXPECT_FALSE(menu->bg2->isVisible);
}

TEST_F(MenuFlow, ResetAfterYesClearsProgressAndTheIntroComesBack) {
  {
    auto g = launch();
    g->engine().advanceMs(300);
    sharedData().gameManager->level(1).finished = true;
    sharedData().gameManager->saveState();
  }
  auto g = launch();
  ASSERT_TRUE(waitFor(*g, "sources/scenes/menu"));
  g->engine().advanceMs(500);
  eng::composer().gotoScene("sources/scenes/settings");
  g->engine().advanceMs(300);
  auto s = std::dynamic_pointer_cast<scenes::settings>(eng::composer().currentScene());
  ASSERT_TRUE(s);

  // Declining changes nothing.
  s->askReset();
  g->engine().advanceMs(800);
  auto box = s->alert.lock();
  ASSERT_TRUE(box);
  tapOn(*g, *box->cancelButton);
  g->engine().advanceMs(800);
  EXPECT_TRUE(sharedData().gameManager->level(1).finished);
  EXPECT_EQ(eng::composer().currentName(), "sources/scenes/settings");

  s->askReset();
  g->engine().advanceMs(800);
  tapOn(*g, *s->alert.lock()->acceptButton);
  g->engine().advanceMs(800);
  EXPECT_EQ(eng::composer().currentName(), "sources/scenes/menu");
  EXPECT_FALSE(sharedData().gameManager->level(1).finished);
  EXPECT_FALSE(sharedData().gameManager->introShown);
  // A fresh manager loaded from disk tells a saved reset from one made only in memory.
  GameManager reread;
  reread.loadState();
  EXPECT_FALSE(reread.level(1).finished) << "the reset was saved";
}

TEST_F(MenuFlow, RateOpensThisEditionsStorePage) {
  auto g = launch();
  ASSERT_TRUE(waitFor(*g, "sources/scenes/menu"));
  g->engine().advanceMs(1500);
  auto m = std::dynamic_pointer_cast<scenes::menu>(eng::composer().currentScene());
  ASSERT_TRUE(m);
  lines.clear();
  tapOn(*g, static_cast<const eng::DisplayObject&>(*m->rateButton));
  g->step();
  const auto& links = LinkSettings::current();
  std::string page = links.storeAddress;
  // The address must contain the "{id}" mark: replace throws when find returns npos.
  page.replace(page.find("{id}"), 4, links.storeId);
  auto opened = std::find(lines.begin(), lines.end(), "open url: " + page);
  EXPECT_NE(opened, lines.end()) << "this edition's page, not the full edition's";
  for (const auto& l : lines) EXPECT_EQ(l.find("no store address"), std::string::npos) << l;
}
