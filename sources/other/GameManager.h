#pragma once
// The progress object: the 15 menu levels and the intro flag ("gamesave.json"), and the
// player's settings ("settings.json"). One for the run, in sharedData().gameManager.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sources/storage/Level.h"
#include "sources/storage/Settings.h"

namespace tiptoe {

class GameManager {
 public:
  GameManager() { init(); }

  static constexpr int kLevelCount = 15;
  static constexpr const char* kSaveFile = "gamesave.json";
  static constexpr const char* kSettingsFile = "settings.json";

  void init() { initLevels(); }
  // 15 fresh levels with ids 1 to 15; clears introShown and saveLoadedFlag.
  void initLevels();
  bool saveState() const;
  // Reads "gamesave.json"; a file that could not be read changes nothing.
  void loadState();
  nlohmann::json serialize() const;
  // Puts each well-formed saved level record at the level with its id; records that are not
  // well formed, or whose id is no menu level, are skipped. False when anything was skipped or
  // of the wrong type (the caller keeps the file aside).
  bool deserialize(const nlohmann::json& data);

  // Reads "settings.json" (defaults for what is missing), applies it and gives it.
  Settings loadSettings() const;
  bool saveSettings(const Settings& settings) const;
  bool saveLoaded() const { return saveLoadedFlag; }

  void randomizeLevels();
  static Level createRandomLevel(int id);

  // Entry n - 1 is menu level n.
  Level& level(int id) { return levels.at(static_cast<size_t>(id - 1)); }

  std::vector<Level> levels;
  bool introShown = false;
  bool saveLoadedFlag = false;
};

}  // namespace tiptoe
