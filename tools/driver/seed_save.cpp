// tiptoe_seed_save <documents folder> <n>: writes the progress save of a player who finished
// levels 1 to n with three stars each, through the game's own progress model and save writer,
// so that a driver run can start at tile n + 1 of the level menu without replaying the levels
// before it. Anything already saved in the folder is kept and raised, never lowered.
#include <exception>
#include <iostream>
#include <string>

#include "core/Engine.h"
#include "core/Log.h"
#include "sources/other/GameManager.h"
#include "sources/scenes/level/LevelScene.h"

int main(int argc, char** argv) {
  int levels = -1;
  if (argc == 3) {
    try {
      size_t used = 0;
      levels = std::stoi(argv[2], &used);
      if (argv[2][used] != '\0') levels = -1;
    } catch (const std::exception&) {
      levels = -1;
    }
  }
  if (levels < 0 || levels > tiptoe::GameManager::kLevelCount) {
    std::cerr << "usage: tiptoe_seed_save <documents folder> <finished levels, 0.."
              << tiptoe::GameManager::kLevelCount << ">\n";
    return 2;
  }
  eng::EngineConfig config = eng::EngineConfig::forTests();
  config.documentsDir = argv[1];
  eng::Engine engine(config);
  tiptoe::GameManager progress;
  progress.loadState();
  for (int n = 1; n <= levels; ++n) tiptoe::recordLevelResult(progress, n, 3);
  if (!progress.saveState()) {
    std::cerr << "tiptoe_seed_save: could not write the save in " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
