/*
 * Turns a tab-separated list into picture sizes. read finds the file and hands its text to
 * fromText, which keeps each size as raw text under its path; size parses that text only when
 * asked. installPlaceholderSizes links this to the picture cache through a callback that loads the
 * list on first use.
 */
#include "sources/base/AssetList.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <vector>

#include "render/Textures.h"

namespace tiptoe {

std::pair<int, int> parseListedSize(const std::string& text) {
  static const std::regex pair(R"((\d+(?:\.\d+)?)\s*[xX]\s*(\d+(?:\.\d+)?))");
  static const std::regex frames(R"(frames\s+(\d+)\s*[xX]\s*(\d+)[^,;]*[,;]\s*(\d+)\s+frames)");
  std::smatch m;
  if (std::regex_search(text, m, frames)) {
    int w = std::stoi(m[1]), h = std::stoi(m[2]), n = std::stoi(m[3]);
    // "frames 100x50, 8 frames" gives 800 x 50. A sheet that is too wide falls through to the
    // plain pairs: "frames 4096x100, 8 frames" would be 32768 wide, so it gives 4096 x 100.
    if (w > 0 && h > 0 && n > 0 && w * n <= 16384 && h <= 16384) return {w * n, h};
  }
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pair); it != std::sregex_iterator(); ++it) {
    double w = std::stod((*it)[1]), h = std::stod((*it)[2]);
    // A pair out of range is passed over for the next one: "0x5, 12.5x3.6" gives 13 x 4.
    if (w >= 1 && h >= 1 && w <= 16384 && h <= 16384)
      return {static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
  }
  return {0, 0};
}


AssetList AssetList::fromText(const std::string& tsv) {
  AssetList list;
  std::stringstream in(tsv);
  std::string line;
  int pathCol = -1, sizeCol = -1;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> cols;
    std::stringstream ss(line);
    std::string c;
    while (std::getline(ss, c, '\t')) cols.push_back(c);
    // The first line must be the header; its columns may stand in any order.
    if (pathCol < 0) {
      for (int i = 0; i < static_cast<int>(cols.size()); ++i) {
        if (cols[i] == "path") pathCol = i;
        if (cols[i] == "size") sizeCol = i;
      }
      if (pathCol < 0 || sizeCol < 0) return {};  // not the list we know
      continue;
    }
    // A row too short for both columns is left out; a repeated path keeps its last size.
    if (static_cast<int>(cols.size()) > std::max(pathCol, sizeCol))
      list.sizes_[cols[static_cast<size_t>(pathCol)]] = cols[static_cast<size_t>(sizeCol)];
  }
  return list;
}

AssetList AssetList::read(const std::string& resourceDir) {
  std::ifstream in(std::filesystem::path(resourceDir) / "assets.tsv");
  if (!in) in.open(std::string(TIPTOE_SOURCE_DIR) + "/assets/assets.tsv");
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  return fromText(text.str());
}

std::pair<int, int> AssetList::size(const std::string& path) const {
  auto it = sizes_.find(path);
  return it == sizes_.end() ? std::pair<int, int>{0, 0} : parseListedSize(it->second);
}

void installPlaceholderSizes(eng::Engine& engine) {
  auto& cache = engine.service<eng::Textures>();
  // Read when the first placeholder is needed: most runs never need one.
  auto list = std::make_shared<std::optional<AssetList>>();
  std::string dir = cache.resourceDir();
  cache.setPlaceholderSize([list, dir](const std::string& path) {
    // Even an empty list fills the optional, so a missing file is not looked for again.
    if (!*list) *list = AssetList::read(dir);
    return (*list)->size(path);
  });
}

}  // namespace tiptoe
