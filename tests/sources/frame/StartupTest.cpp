/*
 * Starts the whole game without a window and checks what the launch leaves behind: registered
 * modules, saved progress, physics bodies, hidden controls, language and the splash scene. Each
 * launch test builds a Game on its own documents folder and moves the engine's clock by hand,
 * because the launch happens some time after construction. Global accessors such as sharedData()
 * and appDelegate() are read after the launched check has passed. The last test builds no game and
 * looks at the launch configuration alone.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>

#include "device/Device.h"
#include "input/Input.h"
#include "scene/SceneManager.h"
#include "sources/AppDelegate/Class.h"
#include "sources/Game.h"
#include "physics/Physics.h"
#include "sources/AppDelegate/MainBodies.h"
#include "sources/base/Translator/Class.h"
#include "sources/base/customTimer.h"
#include "sources/other/GameManager.h"
#include "sources/sharedData.h"
#include "sources/ui/AnimalSelector/AnimalSelector.h"
#include "sources/ui/AnimalSwitch/Switch.h"

using namespace tiptoe;

namespace {

// Gives each test an empty documents folder, so a save from an earlier run cannot change the
// outcome. The process id keeps test programs running side by side from deleting each other's
// folders.
eng::EngineConfig testConfig(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("tiptoe-frame-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto c = eng::EngineConfig::forTests();
  c.documentsDir = dir.string();
  return c;
}

// Collects log lines for as long as it lives. The sink keeps a pointer to this object, so it must
// not be copied or moved, and lines has to be declared before id so that it exists when the sink
// is added.
struct LogCapture {
  std::vector<std::string> lines;
  int id = eng::addLogSink([this](const std::string& l) { lines.push_back(l); });
  ~LogCapture() { eng::removeLogSink(id); }
  bool has(const std::string& text) const {
    for (auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
};

}  // namespace

TEST(Startup, HeadlessLaunchRegistersInOrderAndEntersTheSplash) {
  LogCapture log;
  Game game(testConfig("launch"));
  int early = 0;
  trackedTimers().createTimer(300, [&] { ++early; });
  // The two steps bracket the launch: not yet at 130 ms, done by 190 ms.
  game.engine().advanceMs(130);
  EXPECT_FALSE(game.launched());
  EXPECT_EQ(findAppDelegate(), nullptr);
  game.engine().advanceMs(60);
  ASSERT_TRUE(game.launched());

  AppDelegate& app = appDelegate();
  // Every key that exists was stored, in the order of the sets.
  std::vector<std::string> expected;
  // Keys reported as missing are left out of the expectation, so the check concerns the order of
  // what was stored, not whether the registry is complete.
  for (const char* set : {"DEFAULT", "PROD", "LATE"})
    for (const auto& e : registrySet(set))
      if (std::find(app.missingKeys().begin(), app.missingKeys().end(), e.key) == app.missingKeys().end())
        expected.push_back(e.key);
  EXPECT_EQ(app.loadOrder(), expected);
  for (const char* key : {"SharedData", "Vec2D", "sceneManager", "customTimer", "json", "mathModule",
                          "UpdateController", "SceneConfig", "Constants", "ParseDebug"})
    EXPECT_TRUE(app.hasModule(key)) << key;

  EXPECT_EQ(eng::composer().currentName(), "sources/scenes/Splash");
  EXPECT_TRUE(log.has("Splash: entered"));
  EXPECT_TRUE(eng::errorBoundary().hasHandler());

  // The set-up paused the tracked timers made before it.
  game.engine().advanceMs(1000);
  // The timer was due at 300 ms and the clock now reads about 1190 ms, so only the pause explains
  // a count of 0.
  EXPECT_EQ(early, 0);
  EXPECT_TRUE(log.has("Facebook initialized"));
}

TEST(Startup, SetUpMakesProgressWallsAndFloorAndSavesTheClearedIntroFlag) {
  auto config = testConfig("setup");
  std::string docs = config.documentsDir;
  Game game(config);
  game.engine().advanceMs(200);
  ASSERT_TRUE(game.launched());
  auto& shared = sharedData();
  ASSERT_TRUE(shared.gameManager);
  EXPECT_FALSE(shared.gameManager->introShown);
  EXPECT_EQ(shared.gameManager->levels.size(), 15u);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(docs) / "gamesave.json"));

  EXPECT_TRUE(eng::physics().running());
  EXPECT_NEAR(eng::physics().gravity().x, 0, 1e-6);
  EXPECT_NEAR(eng::physics().gravity().y, 30, 1e-6);
  auto floor = std::dynamic_pointer_cast<GroundRect>(shared.floor);
  ASSERT_TRUE(floor);
  EXPECT_EQ(floor->pObjectID, 0);  // the run's first id
  // The next id is 1, so the set-up used up no id beyond the floor's.
  EXPECT_EQ(shared.getObjectID(), 1);
  // The floor is hidden through its alpha and the walls through isVisible, yet all of them keep
  // their physics bodies.
  EXPECT_EQ(floor->alpha, 0);
  EXPECT_TRUE(floor->isVisible);
  EXPECT_TRUE(eng::physics().hasBody(*floor));
  for (const auto& w : {shared.leftWall, shared.rightWall}) {
    auto wall = std::dynamic_pointer_cast<GroundRect>(w);
    ASSERT_TRUE(wall);
    EXPECT_TRUE(wall->isWall);
    EXPECT_FALSE(wall->isVisible);
    EXPECT_FALSE(wall->pObjectID);
    EXPECT_TRUE(eng::physics().hasBody(*wall));
  }
  // The animal selector and switch: hidden, at the right edge, each in a group of its own.
  const auto& m = eng::display();
  ASSERT_TRUE(shared.ASelector);
  ASSERT_TRUE(shared.ASwitch);
  EXPECT_FALSE(shared.ASelector->isVisible);
  EXPECT_FLOAT_EQ(shared.ASelector->x, m.screenOriginX + m.actualContentWidth);
  EXPECT_FLOAT_EQ(shared.ASelector->y, m.screenOriginY + 35);
  EXPECT_TRUE(shared.ASwitch->hidden());
  // The switch waits 20 units beyond the right edge of the screen, whereas the selector sits
  // exactly on it.
  EXPECT_FLOAT_EQ(shared.ASwitch->x, m.screenOriginX + m.actualContentWidth + 20);
  EXPECT_NE(shared.ASelector->parent(), shared.ASwitch->parent());
  EXPECT_TRUE(appDelegate().hasModule("AnimalSelector"));
  EXPECT_TRUE(appDelegate().hasModule("AnimalSwitch"));
  EXPECT_TRUE(appDelegate().hasModule("Parrot"));
  EXPECT_EQ(eng::composer().currentName(), "sources/scenes/Splash");
}

TEST(Startup, LanguageFollowsTheDevice) {
  struct Case {
    const char* device;
    const char* code;
  } cases[] = {{"pl", "PL"}, {"en", "EN"}, {"de", "EN"}};
  for (const auto& c : cases) {
    Game game(testConfig(std::string("lang-") + c.device));
    // The override has to come before the clock moves, because the launch picks the language.
    eng::device().setLanguageOverride(c.device);
    game.engine().advanceMs(200);
    ASSERT_TRUE(game.launched());
    EXPECT_EQ(appDelegate().language, c.code) << c.device;
    EXPECT_EQ(translator().getCurrentLanguage(), c.code) << c.device;
  }
}

TEST(Startup, WindowCloseEndsTheRunCleanly) {
  Game game(testConfig("quit"));
  game.engine().advanceMs(200);
  std::vector<std::string> phases;
  game.engine().runtime().add("system", [&](eng::Event& e) {
    phases.push_back(e.phase);
    return false;
  });
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // The close is handed over before run(), which returns once it has seen it.
  game.engine().service<eng::Input>().handleSdlEvent(quit);
  game.run();  // returns once the close is seen
  EXPECT_TRUE(game.engine().quitRequested());
  EXPECT_EQ(phases, std::vector<std::string>{"applicationExit"});
}

TEST(Startup, HeadlessSwitchIsADeveloperEnvironmentVariable) {
  struct Case {
    const char* value;  // null: unset
    bool headless;
  } cases[] = {{nullptr, false}, {"1", true}, {"0", false}, {"yes", false}};
  for (const auto& c : cases) {
    // The environment belongs to the whole process, so the variable is unset again after the loop
    // to keep later tests unaffected.
    if (c.value) setenv("TIPTOE_HEADLESS", c.value, 1);
    else unsetenv("TIPTOE_HEADLESS");
    auto cfg = launchConfig();
    EXPECT_EQ(cfg.headless, c.headless) << (c.value ? c.value : "unset");
    EXPECT_FALSE(cfg.fixedStep);
    EXPECT_EQ(cfg.windowWidth, 960);
    EXPECT_EQ(cfg.windowHeight, 640);
    EXPECT_EQ(cfg.contentWidth, 480);
    EXPECT_EQ(cfg.contentHeight, 320);
    EXPECT_EQ(cfg.fps, 60);
  }
  unsetenv("TIPTOE_HEADLESS");
}
