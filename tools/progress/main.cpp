// tiptoe_progress <documents folder> <levels>: writes "gamesave.json" into the folder with the
// first <levels> levels of the level menu finished with three stars, the way the game saves it,
// so that a driver run can start from the next level's tile. Exits 0 when written, 1 when the
// save could not be written, 2 on a usage error.
#include <filesystem>
#include <iostream>
#include <string>

#include "core/Engine.h"
#include "sources/other/GameManager.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tiptoe_progress <documents folder> <levels finished>\n";
    return 2;
  }
  int finished = 0;
  try {
    finished = std::stoi(argv[2]);
  } catch (const std::exception&) {
    finished = -1;
  }
  if (finished < 0 || finished > tiptoe::GameManager::kLevelCount) {
    std::cerr << "tiptoe_progress: levels must be 0 to " << tiptoe::GameManager::kLevelCount << "\n";
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(argv[1], ec);
  eng::EngineConfig config = eng::EngineConfig::forTests();
  config.documentsDir = argv[1];
  eng::Engine engine(config);
  tiptoe::GameManager progress;
  for (int n = 1; n <= finished; ++n) {
    progress.level(n).finished = true;
    progress.level(n).points = 3;
  }
  if (!progress.saveState()) {
    std::cerr << "tiptoe_progress: could not write the save in " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
