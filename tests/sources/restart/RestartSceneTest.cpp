// The restart scene: the pause panel's retry through the real start-up, and the scene's own
// rules on a bare engine (what it removes, where it goes, the hero it parks, the inventory).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "input/Input.h"
#include "render/Factories.h"
#include "scene/SceneManager.h"
#include "sources/AppDelegate/Class.h"
#include "sources/base/customTimer.h"
#include "sources/Game.h"
#include "sources/other/game_state.h"
#include "sources/scenes/custom_scene.h"
#include "sources/scenes/gotcha_scene.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/sharedData.h"
#include "sources/ui/AlertBox/AlertBox.h"
#include "sources/ui/PanelController/Controller.h"
#include "sources/ui/PausePanel/Panel.h"
#include "sources/ui/PausePanel/RestartParams.h"
#include "sources/ui/SpriteButton/Button.h"

using namespace tiptoe;
using scenes::gotcha_scene;

namespace {

// These names serve as scene names in the manager and as keys in the factory's counts.
constexpr const char* kLevel = "tests/level";
constexpr const char* kOther = "tests/level_b";

// A small level scene: notes its hooks and tells a restart to start again here and rebuild
// both test scenes.
struct TestLevel : CustomScene {
  // Not owned. It points into the LevelFactory, which must outlive the scene because onDestroy
  // still writes to it.
  std::vector<std::string>* journal = nullptr;
  std::string entryPosition;
  void onCreate(eng::SceneEvent&) override { note("onCreate"); }
  void willShow(eng::SceneEvent& e) override {
    // Kept so that a test can see that the restart enters the level with a position, as a normal
    // entry does.
    entryPosition = e.get<std::string>("position");
    note("willShow");
  }
  void onDestroy(eng::SceneEvent&) override { note("onDestroy"); }
  // Both scenes are listed for removal but only one is started, so after a retry the other must be
  // gone and not rebuilt.
  std::optional<ResetData> getResetData() override { return ResetData{kLevel, {kLevel, kOther}}; }
  void note(const std::string& what) {
    // The notes read like "tests/level_b onDestroy"; the count in the retry test matches that
    // exact text.
    if (journal) journal->push_back(sceneName() + " " + what);
  }
};

// Every test level made, in order, so a rebuilt scene shows as a new object.
struct LevelFactory {
  std::vector<std::string> journal;
  // Weak pointers, so the record does not keep a removed scene alive. Expired entries stay in the
  // list, which is why its size is the number of builds.
  std::map<std::string, std::vector<std::weak_ptr<TestLevel>>> made;
  void registerIn(eng::SceneManager& m) {
    for (const char* name : {kLevel, kOther})
      m.registerScene(name, [this, name] {
        // Runs each time the manager builds the scene. The maker captures this factory's address,
        // so the factory must neither move nor end while the manager may still build.
        auto s = customScene().create<TestLevel>();
        s->journal = &journal;
        made[name].push_back(s);
        return s;
      });
  }
  int builds(const std::string& name) { return static_cast<int>(made[name].size()); }
  // Null both when the scene was never built and when the last one built has since been destroyed.
  std::shared_ptr<TestLevel> latest(const std::string& name) {
    return made[name].empty() ? nullptr : made[name].back().lock();
  }
};

std::filesystem::path docsFolder(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() /
             ("tiptoe-restart-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// An inventory stand-in that the restart scene can empty.
struct CountingInventory : eng::Group, SavedInventory {
  int clears = 0;
  std::string sceneAtClear;
  std::vector<InventoryRecord> serialize() const override { return {}; }
  void deserialize(const std::vector<InventoryRecord>&) override {}
  void clear() override {
    ++clears;
    // Notes which scene was current at the clearing, so a test can tell whether it came before the
    // start scene was entered.
    sceneAtClear = eng::composer().currentName();
  }
};

eng::SceneOptions restartTo(eng::Params params) {
  eng::SceneOptions o;
  // No transition time, so the tests measure only the restart scene's own waits.
  o.time = 0;
  o.params = std::move(params);
  return o;
}

}  // namespace

// ------------------------------------------------------------------ through the pause panel

// A level scene with no restart data of its own.
struct PlainLevel : CustomScene {
  // Only the creation hook is given; getResetData keeps the base class's answer, and that is what
  // sends the retry to the level menu.
  void onCreate(eng::SceneEvent&) override {}
};

TEST(RestartScene, PausePanelRetryRebuildsTheLevelOrGoesToTheLevelMenu) {
  struct Case {
    const char* name;
    const char* level;  // the scene the retry starts in
    const char* landsIn;
  } cases[] = {
      {"with restart data", kLevel, kLevel},
      {"without restart data", "tests/plain_level", kLevelMenuScene},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The comparison goes through std::string because two C strings would be compared by address.
    auto docs = docsFolder(std::string("retry-") + (c.level == std::string(kLevel) ? "data" : "plain"));
    {
      auto config = eng::EngineConfig::forTests();
      config.resourceDir = TIPTOE_RESOURCE_DIR;
      config.documentsDir = docs.string();
      LevelFactory levels;  // outlives the game, whose end removes the scenes that note into it
      Game game(config);
      auto ms = [&](double t) { game.engine().advanceMs(t); };
      // Touches the point of the object's local origin. Each phase gets a frame of its own so that
      // the press is handled before the release.
      auto tapOn = [&](eng::DisplayObject& o) {
        eng::Vec2 p = o.localToContent({0, 0});
        eng::input().injectTouch("began", 0, p.x, p.y);
        game.step();
        eng::input().injectTouch("ended", 0, p.x, p.y);
        game.step();
      };
      ms(Game::kLaunchDelayMs + 50);
      ASSERT_TRUE(game.launched());
      auto& manager = eng::composer();
      ASSERT_TRUE(manager.hasFactory(gotcha_scene::kName)) << "the game registers the restart scene";

      levels.registerIn(manager);
      manager.registerScene("tests/plain_level", [] { return customScene().create<PlainLevel>(); });
      // Loaded but never shown, so that the restart has a hidden scene to remove.
      ASSERT_TRUE(manager.loadScene(kOther));
      manager.gotoScene(c.level, {.time = 0});
      ms(200);
      // A strong pointer held to the end of the case. The old scene stays in memory, so a rebuilt
      // one cannot get the same address and pass for it.
      auto first = manager.getScene(c.level);
      ASSERT_TRUE(first);
      auto& pauseButton = *sharedData().backButton;
      pauseButton.isVisible = true;

      tapOn(pauseButton);
      // The panel needs time to open; the check below makes sure the retry button takes touches
      // before it is tapped.
      ms(800);
      auto& panel = *dynamic_cast<PausePanel*>(appDelegate().pausePanel.get());
      ASSERT_TRUE(panel.retryButton->touchEnabled);
      tapOn(*panel.retryButton);
      // The retry asks first: the question is now on top of the panel stack, and nothing restarts
      // until it is accepted.
      auto* alert = dynamic_cast<AlertBox*>(panelStack().top().get());
      ASSERT_TRUE(alert);
      ms(700);
      tapOn(*alert->acceptButton);
      EXPECT_EQ(manager.currentName(), gotcha_scene::kName);

      ms(50);  // the first entry waits for the restart scene's own build
      // The level must still be the old object here, since nothing is removed before the restart
      // scene has been built.
      EXPECT_EQ(manager.getScene(c.level), first);
      ms(600);
      EXPECT_EQ(manager.currentName(), c.landsIn);
      EXPECT_TRUE(first->view->removed());
      auto loaded = manager.loadedNames();
      if (c.landsIn == std::string(kLevel)) {
        // One build from the first visit and one from the restart.
        ASSERT_EQ(levels.builds(kLevel), 2) << "the level was built afresh";
        auto second = levels.latest(kLevel);
        ASSERT_TRUE(second);
        EXPECT_NE(second, first);
        EXPECT_TRUE(second->created);
        EXPECT_EQ(second->entryPosition, "left");
        EXPECT_EQ(std::count(loaded.begin(), loaded.end(), kOther), 0) << "the listed scene was removed";
        EXPECT_EQ(std::count(levels.journal.begin(), levels.journal.end(), std::string(kOther) + " onDestroy"), 1);
        EXPECT_EQ(sharedData().scene, manager.getScene(kLevel));
      } else {
        // The level menu drops every hidden scene, the restart scene with them.
        EXPECT_EQ(loaded, std::vector<std::string>{kLevelMenuScene});
      }
    }
    // Comes after the inner block, so the game has already ended when its documents folder is
    // deleted.
    std::filesystem::remove_all(docs);
  }
}

// ------------------------------------------------------------------ the scene on its own

namespace {

// Runs on an engine without the game, so the tests time the restart scene alone and the fixture
// has to register that scene itself.
class Restart : public ::testing::Test {
 protected:
  // Static because it runs while the engine member is being constructed, before the fixture is
  // complete.
  static eng::EngineConfig config() {
    auto c = eng::EngineConfig::forTests();
    c.documentsDir = docsFolder("bare").string();
    return c;
  }
  void SetUp() override {
    levels.registerIn(manager);
    manager.registerScene(gotcha_scene::kName, [] { return customScene().create<gotcha_scene>(); });
  }
  void TearDown() override { std::filesystem::remove_all(engine.config().documentsDir); }

  void ms(double t) { engine.advanceMs(t); }
  void enterLevel(const std::string& name = kLevel) {
    manager.gotoScene(name, {.params = enterFromLeft(), .time = 0});
    // Gives the entered scene time to finish its build.
    ms(150);
  }
  // Null when the scene is not loaded. The pointer is not owned and holds only as long as the
  // manager keeps the scene.
  gotcha_scene* restartScene() { return dynamic_cast<gotcha_scene*>(manager.getScene(gotcha_scene::kName).get()); }

  LevelFactory levels;  // outlives the engine, whose end removes the scenes that note into it
  eng::Engine engine{config()};
  // Declared after the engine, so it is bound only once the engine exists.
  eng::SceneManager& manager = eng::composer();
};

}  // namespace

TEST_F(Restart, WhereARestartLandsFollowsTheNameAndTheList) {
  struct Case {
    const char* name;
    const char* start;                 // empty: no name given
    std::vector<std::string> remove;
    const char* landsIn;
    bool levelRebuilt, otherRemoved;
  } cases[] = {
      {"listed start scene", kLevel, {kLevel}, kLevel, true, false},
      {"start scene kept", kLevel, {kOther}, kLevel, false, true},
      {"no name", "", {kLevel, kOther}, gotcha_scene::kName, false, true},
      {"nothing listed", kOther, {}, kOther, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the scenes of the case before, the restart scene among them, so every case begins
    // with a first entry.
    for (auto n : manager.loadedNames()) manager.removeScene(n);
    manager.gotoScene(kOther, {.time = 0});
    ms(150);
    enterLevel();
    auto level = levels.latest(kLevel);
    auto other = levels.latest(kOther);
    // The factory counts builds over all the cases, so each one compares with the number it
    // started from.
    const int buildsBefore = levels.builds(kLevel);

    eng::Params p;
    if (*c.start) p = restartParams(c.start, c.remove);
    else p["scenesToRemove"] = c.remove;
    manager.gotoScene(gotcha_scene::kName, restartTo(p));
    ms(300);

    EXPECT_EQ(manager.currentName(), c.landsIn);
    EXPECT_EQ(levels.builds(kLevel) > buildsBefore, c.levelRebuilt);
    // Without a name the level was removed and not built again, so there is no scene to compare
    // and the check is skipped.
    if (!c.levelRebuilt && manager.getScene(kLevel)) {
      EXPECT_EQ(manager.getScene(kLevel), level) << "kept as it was left";
    }
    EXPECT_EQ(manager.getScene(kOther) == nullptr, c.otherRemoved);
    if (c.otherRemoved) {
      EXPECT_TRUE(other->view->removed());
    }
  }
}

TEST_F(Restart, FirstEntryWaitsForTheBuildLaterEntriesGoAtOnce) {
  enterLevel();
  manager.gotoScene(gotcha_scene::kName, restartTo(restartParams(kLevel, {kLevel})));
  EXPECT_TRUE(restartScene()->loadingShown());
  // Together with the 60 ms below, this puts the end of the build wait between 80 and 140 ms after
  // the entry.
  ms(80);
  EXPECT_EQ(levels.builds(kLevel), 1) << "nothing is removed before the restart scene is built";
  EXPECT_EQ(manager.currentName(), gotcha_scene::kName);
  ms(60);
  EXPECT_EQ(manager.currentName(), kLevel);
  EXPECT_EQ(levels.builds(kLevel), 2);
  ms(150);

  auto* kept = restartScene();
  ASSERT_TRUE(kept) << "the restart scene stays between restarts";
  manager.gotoScene(gotcha_scene::kName, restartTo(restartParams(kLevel, {kLevel})));
  // Checked before any time passes: a later entry removes the listed scenes inside gotoScene
  // itself, while the rebuild waits for the short timer.
  EXPECT_EQ(levels.builds(kLevel), 2);
  EXPECT_EQ(manager.getScene(kLevel), nullptr) << "removed at show";
  ms(20);  // 5 ms on the plain timer, a frame or two
  EXPECT_EQ(manager.currentName(), kLevel);
  EXPECT_EQ(levels.builds(kLevel), 3);
  // The same object again, so the second restart did not rebuild the restart scene.
  EXPECT_EQ(restartScene(), kept);
}

TEST_F(Restart, AHeroLeftInTheLevelIsParkedAndSurvivesTheLevelsRemoval) {
  // The second pass finds the restart scene already built, so the hero must be parked inside
  // gotoScene, with no time passing before the checks.
  for (bool firstEntry : {true, false}) {
    SCOPED_TRACE(firstEntry ? "first entry" : "later entry");
    enterLevel();
    auto level = levels.latest(kLevel);
    auto hero = Gnome::create();
    // As a child of the level's view the hero would be removed along with it, unless moved out
    // first.
    level->mainView->insert(hero);
    hero->x = 100;
    hero->y = 200;
    sharedData().gnome = hero;
    // No start scene is named, so the restart scene stays current and the parked hero can be
    // examined.
    manager.gotoScene(gotcha_scene::kName, restartTo(restartParams("", {kLevel})));
    if (firstEntry) {
      EXPECT_EQ(sharedData().gnome, hero) << "parked only once the scene is built";
      ms(150);
    }
    auto* restart = restartScene();
    ASSERT_TRUE(restart);
    EXPECT_FALSE(sharedData().gnome);
    // The shared record moves the hero from one field to the other, so code that looks for an
    // active gnome finds none.
    EXPECT_EQ(sharedData().gnomeBack, hero);
    ASSERT_TRUE(restart->heroHold);
    EXPECT_EQ(hero->parent(), restart->heroHold.get());
    EXPECT_EQ(restart->heroHold->parent(), restart->view.get());
    EXPECT_FALSE(hero->removed()) << "the hero left the level before the level was removed";
    EXPECT_TRUE(level->view->removed());
    ms(50);
    EXPECT_EQ(manager.currentName(), gotcha_scene::kName) << "no name: the restart stays";
  }
}

TEST_F(Restart, TheInventoryIsEmptiedBeforeTheStartSceneUnlessToldNot) {
  struct Case {
    // An empty optional means the key is left out altogether, which must act like true.
    const char* name;
    std::optional<std::any> resetInv;
    int clears;
  } cases[] = {
      {"absent", std::nullopt, 1},
      {"true", std::any(true), 1},
      {"false", std::any(false), 0},
      {"optional false", std::any(std::optional<bool>(false)), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto inv = std::make_shared<CountingInventory>();
    sharedData().inventory = inv;
    enterLevel();
    auto p = restartParams(kOther, {kLevel});
    if (c.resetInv) p["resetInv"] = *c.resetInv;
    manager.gotoScene(gotcha_scene::kName, restartTo(p));
    // Long enough for the first case, which waits for the restart scene to be built; the later
    // cases find it loaded.
    ms(300);
    EXPECT_EQ(manager.currentName(), kOther);
    EXPECT_EQ(inv->clears, c.clears);
    if (c.clears) {
      // The inventory was emptied while the restart scene was still current, so the start scene
      // never sees the old contents.
      EXPECT_EQ(inv->sceneAtClear, gotcha_scene::kName);
    }
    // Makes the next case build its start scene anew.
    manager.removeScene(kOther);
  }
  // Without an inventory in the shared record a restart still goes through.
  sharedData().inventory.reset();
  enterLevel();
  manager.gotoScene(gotcha_scene::kName, restartTo(restartParams(kOther, {})));
  // Enough here because the restart scene is still loaded from the cases above and goes on at
  // once.
  ms(50);
  EXPECT_EQ(manager.currentName(), kOther);
}

TEST_F(Restart, AFlushOfTheTrackedTimersRightAfterTheGoToDoesNotHoldTheRestart) {
  enterLevel();
  manager.gotoScene(gotcha_scene::kName, restartTo(restartParams(kLevel, {kLevel})));
  // A first restart is run to its end so that the restart scene is already built. Only then does
  // the next entry use the short timer this test is about.
  ms(140);
  manager.gotoScene(kOther, {.time = 0});
  ms(150);
  manager.gotoScene(gotcha_scene::kName, restartTo(restartParams(kLevel, {kLevel})));
  // Cancels the tracked timers between the entry and the go-to. The go-to waits on a plain timer,
  // which the flush does not reach; on a tracked one the game would stay in the restart scene.
  trackedTimers().flushAllTimers();
  ms(20);
  EXPECT_EQ(manager.currentName(), kLevel);
}
