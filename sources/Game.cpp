#include "sources/Game.h"

#include <cstdlib>
#include <cstring>

#include "anim/Timers.h"
#include "config.h"
#include "device/Device.h"
#include "input/Input.h"
#include "render/Renderer.h"
#include "sources/AppDelegate/Class.h"
#include "sources/base/AssetList.h"
#include "scene/SceneManager.h"
#include "sources/Debug/Parse.h"
#include "sources/sharedData.h"
#include "sources/base/Translator/Class.h"
#include "sources/ui/Debug/DevTools.h"

namespace tiptoe {

Game::Game(eng::EngineConfig config, bool developer)
    : engine_(std::make_unique<eng::Engine>(std::move(config))), developer_(developer) {
  eng::renderer();
  installPlaceholderSizes(*engine_);
  engine_->service<eng::Input>();
  // A plain platform timer: the launch must run whatever the tracked timers do.
  eng::performWithDelay(kLaunchDelayMs, [this](eng::TimerEvent&) { launch(); });
}

Game::~Game() {
  // Wind the game down while every engine service is still there: scenes cancel their timers
  // and the registry lets go of its sounds before the mixer closes.
  if (auto* scenes = engine_->findService<eng::SceneManager>()) {
    scenes->removeHidden();
    std::string current = scenes->currentName();
    if (!current.empty()) scenes->removeScene(current);
  }
  if (auto* app = findAppDelegate()) app->shutdown();
  if (auto* shared = engine_->findService<SharedData>()) *shared = SharedData{};
}

void Game::launch() {
  // Read by the application object when it loads.
  if (developer_) sharedData().environment = "DEV";
  AppDelegate& app = appDelegate();
  app.init();
  if (app.hasModule("ParseDebug")) app.getModule<ParseDebug>("ParseDebug").init();
  app.language = chooseLanguage(eng::device().preferredLanguage());
  app.getModule<Translator>("Translator").setCurrentLanguage(app.language);
  if (app.environment() == "DEV") installDevTools();
  launched_ = true;
}

eng::EngineConfig launchConfig() {
  const char* headless = std::getenv("TIPTOE_HEADLESS");
  return config::engineConfig(headless && std::strcmp(headless, "1") == 0);
}

int runGame(eng::EngineConfig config, bool developer) {
  Game game(std::move(config), developer);
  game.run();
  return 0;
}

}  // namespace tiptoe
