#pragma once
// The running game: the engine, its window and input, and the launch 150 ms after start.
// main() uses runGame(); the script driver and the tests make a Game and step it.
#include <memory>

#include "core/Engine.h"

namespace tiptoe {

class Game {
 public:
  // `developer`: the developer's build of the run (environment "DEV": the build label, the
  // frame-rate counter and, when the settings allow it, the console; sources/ui/Debug/DevTools.h).
  explicit Game(eng::EngineConfig config, bool developer = false);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  eng::Engine& engine() { return *engine_; }
  void step() { engine_->step(); }
  bool launched() const { return launched_; }
  // Runs the real-time loop until the window closes (or quit()).
  void run() { engine_->run(); }

  static constexpr double kLaunchDelayMs = 150;

 private:
  void launch();
  std::unique_ptr<eng::Engine> engine_;
  bool launched_ = false;
  bool developer_ = false;
};

// The desktop configuration; headless when the developer switch TIPTOE_HEADLESS=1 is set.
eng::EngineConfig launchConfig();

int runGame(eng::EngineConfig config, bool developer = false);

// The developer switch of the game and the driver on a command line.
inline constexpr const char* kDeveloperSwitch = "--dev";

}  // namespace tiptoe
