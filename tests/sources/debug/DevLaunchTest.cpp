/*
 * Launches the game once per case and checks which developer tools appear for each pairing of the
 * developer switch and the saved console setting. For each case writeSettings runs a short-lived
 * game that saves the setting, and then a second Game on the same config has to pick it up at
 * launch. onStage counts tools by type among the stage root's direct children.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/Log.h"
#include "fixtures/GameLaunchConfig.h"
#include "sources/AppDelegate/Class.h"
#include "sources/Game.h"
#include "sources/other/GameManager.h"
#include "sources/sharedData.h"
#include "sources/ui/Debug/Console/Panel.h"
#include "sources/ui/FpsCounter/FpsCounter.h"

using namespace tiptoe;

namespace {

template <class T>
int onStage() {
  int n = 0;
  for (auto& c : eng::stage().root()->children())
    if (dynamic_cast<T*>(c.get()) && !c->removed()) ++n;
  return n;
}

// The local Game ends with this function, before the caller builds its own, so the two never run
// side by side.
void writeSettings(const eng::EngineConfig& config, bool showConsole) {
  Game game(config);
  game.engine().advanceMs(200);
  Settings s;
  s.showConsole = showConsole;
  sharedData().gameManager->saveSettings(s);
}

}  // namespace

// The player's game has none of the developer's tools; the developer's switch brings the
// build label, the frame-rate counter and the console (while the settings allow it).
TEST(DevLaunch, OnlyTheDeveloperSwitchBringsTheTools) {
  struct Case {
    const char* what;
    bool developer;
    bool showConsole;
    int consoles, counters;
  };
  const Case cases[] = {
      {"player", false, true, 0, 0},
      {"developer", true, true, 1, 1},
      {"developer, console off in the settings", true, false, 0, 1},
  };
  eng::setLogEcho(false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto config = game_test::gameLaunchConfig("debug-launch");
    writeSettings(config, c.showConsole);
    Game game(config, c.developer);
    game.engine().advanceMs(200);
    ASSERT_TRUE(game.launched());
    EXPECT_EQ(appDelegate().environment(), c.developer ? "DEV" : "PROD");
    EXPECT_EQ(appDelegate().buildLabel->isVisible, c.developer);
    EXPECT_EQ(appDelegate().hasModule("FpsCounter"), c.developer);
    EXPECT_EQ(onStage<Console>(), c.consoles);
    EXPECT_EQ(onStage<FpsCounter>(), c.counters);
    const auto& missing = appDelegate().missingKeys();
    // The player's launch is held to this too: leaving the tools out must not log their keys as
    // missing.
    for (const char* key : {"SettingsPanel", "DragFunction", "FpsCounter"})
      EXPECT_EQ(std::count(missing.begin(), missing.end(), key), 0) << key;
  }
  eng::setLogEcho(true);
}
