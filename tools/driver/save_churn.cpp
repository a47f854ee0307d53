// tiptoe_save_churn <documents folder> write [rounds] | check
//
// write: saves every file the game keeps, round after round (without end when no count is
// given), each round with other contents and lengths, through the game's own save code, and
// cleans the folder of interrupted saves first, as a launch does. Made to be killed at any
// moment, or run twice on one folder. Exits 1 when a save failed.
// check: as a launch would read them, every save file present must decode and pass its checks.
// Prints what it found and exits 1 when any file did not.
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/Engine.h"
#include "core/Log.h"
#include "sources/other/GameManager.h"
#include "sources/other/SaveModule.h"
#include "sources/other/game_state.h"
#include "sources/storage/Settings.h"

namespace fs = std::filesystem;
using tiptoe::GameManager;
using tiptoe::SaveModule;

namespace {

int usage() {
  std::cerr << "usage: tiptoe_save_churn <documents folder> write [rounds] | check\n";
  return 2;
}

// Round n's contents: the progress and the lists grow and shrink with n.
bool writeRound(long n) {
  GameManager progress;
  for (int id = 1; id <= GameManager::kLevelCount; ++id) {
    auto& level = progress.level(id);
    level.finished = id <= n % (GameManager::kLevelCount + 1);
    level.points = static_cast<int>((n + id) % (tiptoe::Level::kMaxPoints + 1));
  }
  progress.introShown = n % 2 == 0;
  tiptoe::Settings settings;
  settings.music = n % 3 != 0;
  settings.soundFx = n % 5 != 0;
  nlohmann::json inventory = nlohmann::json::array(), finished = nlohmann::json::array();
  for (long i = 0; i < n % 40; ++i)
    inventory.push_back({{"name", "item" + std::to_string(i)}, {"filename", "images/UI/INV/item.png"}});
  for (long i = 1; i <= n % 10; ++i) finished.push_back(i);
  bool ok = progress.saveState();
  ok = progress.saveSettings(settings) && ok;
  ok = SaveModule::saveTable(inventory, tiptoe::game_state::kInventoryFile) && ok;
  ok = SaveModule::saveTable(finished, tiptoe::game_state::kFinishedFile) && ok;
  return ok;
}

int write(long rounds) {
  long failed = 0;
  for (long n = 0; rounds < 0 || n < rounds; ++n) {
    SaveModule::removeStaleTemporaries();
    if (!writeRound(n)) ++failed;
  }
  if (failed > 0) std::cerr << "tiptoe_save_churn: " << failed << " rounds with a failed save\n";
  return failed > 0 ? 1 : 0;
}

int check(const std::string& docs) {
  const char* names[] = {GameManager::kSaveFile, GameManager::kSettingsFile, tiptoe::game_state::kInventoryFile,
                         tiptoe::game_state::kFinishedFile};
  int bad = 0;
  for (const char* name : names) {
    if (!fs::exists(fs::path(docs) / name)) continue;
    auto value = SaveModule::loadTable(name);
    bool passes = value.has_value();
    if (passes && std::string(name) == GameManager::kSaveFile) passes = GameManager().deserialize(*value);
    if (passes && std::string(name) == GameManager::kSettingsFile) passes = tiptoe::Settings().deserialize(*value);
    if (!passes) {
      std::cout << "check: " << name << " does not decode or fails its checks\n";
      ++bad;
    }
  }
  for (const auto& entry : fs::directory_iterator(docs)) {
    std::string file = entry.path().filename().string();
    if (file.find(SaveModule::kDamagedSuffix) != std::string::npos) {
      std::cout << "check: a damaged save was kept aside: " << file << "\n";
      ++bad;
    }
  }
  return bad > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string docs = argv[1], mode = argv[2];
  long rounds = -1;
  if (mode == "write" && argc == 4) {
    char* end = nullptr;
    rounds = std::strtol(argv[3], &end, 10);
    if (*end != '\0' || rounds < 0) return usage();
  } else if (!(mode == "check" && argc == 3) && !(mode == "write" && argc == 3)) {
    return usage();
  }
  std::error_code ec;
  fs::create_directories(docs, ec);
  eng::EngineConfig config = eng::EngineConfig::forTests();
  config.documentsDir = docs;
  eng::setLogEcho(false);
  eng::Engine engine(config);
  return mode == "write" ? write(rounds) : check(docs);
}
