// tiptoe_savefile <documents folder> <level>[:<stars>] ...: writes "gamesave.json" into the
// folder (made when missing) with each listed menu level finished, with its stars (3 when not
// given). Exits 0 when the file was written, 1 when not, 2 on a usage error.
#include <filesystem>
#include <iostream>
#include <string>

#include "core/Engine.h"
#include "files/Files.h"
#include "sources/other/GameManager.h"

namespace {

int usage() {
  std::cerr << "usage: tiptoe_savefile <documents folder> <level>[:<stars>] ...\n";
  return 2;
}

bool parseLevel(const std::string& arg, int& level, int& stars) {
  try {
    size_t used = 0;
    level = std::stoi(arg, &used);
    stars = 3;
    if (used < arg.size()) {
      if (arg[used] != ':') return false;
      const std::string rest = arg.substr(used + 1);
      size_t used2 = 0;
      stars = std::stoi(rest, &used2);
      if (used2 != rest.size()) return false;
    }
  } catch (const std::exception&) {
    return false;
  }
  return level >= 1 && level <= tiptoe::GameManager::kLevelCount && stars >= 0 && stars <= tiptoe::Level::kMaxPoints;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::filesystem::path docs = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(docs, ec);
  auto config = eng::EngineConfig::forTests();
  config.documentsDir = docs.string();
  eng::Engine engine(config);
  eng::files().setDocumentsDir(docs.string());

  tiptoe::GameManager progress;
  for (int i = 2; i < argc; ++i) {
    int level = 0, stars = 0;
    if (!parseLevel(argv[i], level, stars)) return usage();
    auto& record = progress.level(level);
    record.finished = true;
    record.points = stars;
  }
  if (!progress.saveState()) {
    std::cerr << "tiptoe_savefile: could not write " << (docs / tiptoe::GameManager::kSaveFile) << "\n";
    return 1;
  }
  return 0;
}
