// Level 14 in the running game: only a solved cable panel moves the level on, and the lift-off
// stores levels 14 and 15 as finished with three stars before the ending.
#include "fixtures/GameLaunchConfig.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Log.h"
#include "scene/SceneManager.h"
#include "sources/Game.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/other/GameManager.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/SceneNames.h"
#include "sources/scenes/finale/Hatch.h"
#include "sources/scenes/scene24.h"
#include "sources/sharedData.h"
#include "sources/ui/NewDialog/Class.h"
#include "sources/ui/minigames/Cables/Game.h"

using namespace tiptoe;
using scenes::scene24;

namespace {

// Runs the whole game headless, from launch to the menu and then into scene24, and drives it
// through the scene's own objects. A test enters the scene and skips the talk before anything
// else. It then either connects cables in panels opened from the hatch or reports a solved panel
// to the scene directly. Log lines gathered by a sink tell when the scene reached a stage, and
// simulated time carries it through arrival and lift-off.
class Finale : public ::testing::Test {
 protected:
  // Static because the game member is built from it while the fixture is still being constructed.
  static eng::EngineConfig config() { return game_test::gameLaunchConfig("finale"); }
  void SetUp() override {
    ms(Game::kLaunchDelayMs + 50);
    ASSERT_TRUE(game.launched());
    // Steps until the menu is up, for 1200 frames at most.
    for (int i = 0; i < 60 * 20 && manager.currentName() != scenes::names::kMenu; ++i) game.step();
    // Added only now, so the lines of the launch are not among those searched.
    logSink = eng::addLogSink([this](const std::string& l) { logLines.push_back(l); });
  }
  void TearDown() override {
    // The sink's lambda holds this fixture, so it has to go before the fixture does.
    eng::removeLogSink(logSink);
    // Takes the saved progress away with the folder, so no later run starts from it.
    std::filesystem::remove_all(game.engine().config().documentsDir);
  }
  void enter() {
    manager.gotoScene(scenes::names::kScene24, {.params = {{"position", std::string("left")}}, .time = 0});
    ms(150);
    ASSERT_EQ(manager.currentName(), scenes::names::kScene24);
  }

  void ms(double t) { game.engine().advanceMs(t); }
  std::shared_ptr<scene24> scene() {
    return std::dynamic_pointer_cast<scene24>(manager.getScene(scenes::names::kScene24));
  }
  bool logged(const std::string& text) {
    return std::any_of(logLines.begin(), logLines.end(), [&](auto& l) { return l.find(text) != std::string::npos; });
  }
  void skipTalk(double limitMs) {
    // Looks every 100 ms until a conversation is up, so the limit is the longest wait and not a
    // fixed delay.
    for (double t = 0; t < limitMs && !scene()->conversation(); t += 100) ms(100);
    ASSERT_TRUE(scene()->conversation());
    scene()->conversation()->skipConfirmed();
    ms(100);
  }
  // The hatch's panel, opened as the hero's use opens it.
  std::shared_ptr<cables::Game> openPanel() {
    scene()->hatch->use("gnome", nullptr);
    ms(700);
    // The scene's pointer to the panel is weak, so the result is null when no panel is alive;
    // callers assert on it.
    return scene()->cablesPanel.lock();
  }
  void connect(cables::Game& panel, std::vector<std::pair<int, int>> pairs) {
    // Each pair is a plug and the contact it goes to, tapped in that order.
    for (auto [p, c] : pairs) {
      panel.tapPlug(p);
      panel.tapContact(c);
    }
  }

  Game game{config()};
  eng::SceneManager& manager = eng::composer();
  int logSink = 0;
  std::vector<std::string> logLines;
};

}  // namespace

TEST_F(Finale, PanelsClosedUnsolvedChangeNothingAndOnlyTheSolvedOneMovesTheLevelOn) {
  enter();
  skipTalk(6000);
  ASSERT_TRUE(logged("scene24: free to play"));
  auto s = scene();
  const float mothershipX = s->mothership->x;
  auto item = s->hatch->iparent();
  ASSERT_TRUE(item);

  // No cable at all, a single one, and all four connected but with the contacts of plugs 3 and 4
  // exchanged compared with the solution below. The last shows that a full panel is not enough.
  const std::vector<std::vector<std::pair<int, int>>> unsolved = {{}, {{1, 1}}, {{1, 2}, {2, 4}, {3, 3}, {4, 1}}};
  for (const auto& attempt : unsolved) {
    auto panel = openPanel();
    ASSERT_TRUE(panel) << "every use opens a fresh panel";
    EXPECT_EQ(panel->cablesConnected, 0);
    connect(*panel, attempt);
    panel->close();
    ms(1000);
    EXPECT_FALSE(s->solved);
    EXPECT_FALSE(item->disabled) << "the hatch stays usable";
    EXPECT_FLOAT_EQ(s->mothership->x, mothershipX) << "no arrival";
  }

  auto panel = openPanel();
  ASSERT_TRUE(panel);
  connect(*panel, {{1, 2}, {2, 4}, {3, 1}, {4, 3}});
  panel->close();
  ms(500);
  EXPECT_TRUE(s->solved);
  EXPECT_TRUE(item->disabled) << "the hatch neither glows nor reacts any more";
  EXPECT_GT(s->mothership->x, mothershipX) << "the mothership is on its way";
  // Asks the scene for a panel directly, past the disabled hatch item, to show that the scene
  // itself refuses.
  s->openCables();
  EXPECT_TRUE(s->cablesPanel.expired() || s->cablesPanel.lock()->hidden) << "no panel after the solved one";

  ms(7500 + 200);
  EXPECT_TRUE(s->beam->isVisible);
  // The hero ends his walk standing left of the ship, facing right.
  auto hero = sharedData().gnome;
  ASSERT_TRUE(hero);
  EXPECT_NEAR(hero->x, eng::display().centerX() - 150, 10);
}

TEST_F(Finale, TheLiftOffStoresLevelsFourteenAndFifteenWithThreeStarsWhateverTheyHeld) {
  auto& progress = *sharedData().gameManager;
  // Start from values that differ from the expected ones, so three stars and a finished mark can
  // only come from the lift-off.
  progress.level(14).points = 1;
  progress.level(14).finished = false;
  progress.level(15).points = 0;
  enter();
  skipTalk(6000);
  // Reports a solved panel without opening one; the cables are the other test's concern.
  scene()->cablesClosed(true);
  skipTalk(7500 + 2000 + 2000);
  EXPECT_EQ(progress.level(14).points, 1) << "nothing is stored before the lift-off";
  ms(27500 + 500);
  ASSERT_TRUE(logged("scene24: levels 14 and 15 finished"));
  for (int n : {14, 15}) {
    EXPECT_EQ(progress.level(n).points, 3) << n;
    EXPECT_TRUE(progress.level(n).finished) << n;
  }
  // A second manager loads the state afresh, so the value comes from storage and not from the
  // running game's memory.
  GameManager reread;
  reread.loadState();
  EXPECT_EQ(reread.level(15).points, 3) << "saved";
  ms(500);
  EXPECT_EQ(manager.currentName(), scenes::names::kEndScene);
}
