/*
 * Holds the levels and the intro flag in memory and moves them to and from JSON through
 * SaveModule. The list has to be filled first, because loading overwrites only entries already in
 * it. A load checks the data record by record, and one rejected part makes it ask for a copy of
 * the file while the good records are still used. Settings only pass through here and are not
 * kept.
 */
#include "sources/other/GameManager.h"

#include "core/Log.h"
#include "files/Random.h"
#include "sources/other/SaveModule.h"

namespace tiptoe {

void GameManager::initLevels() {
  levels.clear();
  for (int id = 1; id <= kLevelCount; ++id) levels.emplace_back(id);
  saveLoadedFlag = false;
  introShown = false;
}

nlohmann::json GameManager::serialize() const {
  auto list = nlohmann::json::array();
  for (const auto& l : levels) list.push_back(l.serialize());
  return {{"levels", list}, {"introShown", introShown}};
}

bool GameManager::saveState() const { return SaveModule::saveTable(serialize(), kSaveFile); }

void GameManager::loadState() {
  auto data = SaveModule::loadTable(kSaveFile);
  if (!data) return;
  // The copy has to be made now, since the next save writes only what was accepted.
  if (!deserialize(*data)) SaveModule::keepCopyAside(kSaveFile, "progress records that fail the checks");
  // Set even when records were rejected: it means a table was read, not that all of it was kept.
  saveLoadedFlag = true;
}

bool GameManager::deserialize(const nlohmann::json& data) {
  if (!data.is_object()) {
    eng::log(std::string(kSaveFile) + " holds no progress record; ignored");
    return false;
  }
  bool allKept = true;
  std::vector<Level> loaded;
  // A missing list is not an error: the levels stay as they are and the result can still be true.
  if (auto list = data.find("levels"); list != data.end()) {
    if (list->is_array()) {
      for (const auto& record : *list) {
        Level l;
        if (!l.deserialize(record, &allKept)) {
          eng::log(std::string(kSaveFile) + ": skipped a level record that is not well formed");
          allKept = false;
        } else if (l.id < 1 || l.id > kLevelCount) {
          eng::log(std::string(kSaveFile) + ": skipped the record of level " + std::to_string(l.id) +
                   ", not a menu level");
          allKept = false;
        } else {
          loaded.push_back(std::move(l));
        }
      }
    } else {
      eng::log(std::string(kSaveFile) + ": levels is not a list; ignored");
      allKept = false;
    }
  }
  auto intro = data.find("introShown");
  // The type is tested before get<bool>, which throws on other types; a missing or mistyped flag
  // becomes false.
  introShown = intro != data.end() && intro->is_boolean() && intro->get<bool>();
  if (intro != data.end() && !intro->is_boolean()) allKept = false;

  // Levels without a record keep their current values. With two records of id 4 the first wins,
  // because the search stops there, and the duplicate does not make the result false.
  for (auto& current : levels) {
    for (auto& record : loaded) {
      if (record.id == current.id) {
        current = record;
        break;
      }
    }
  }
  return allKept;
}

Settings GameManager::loadSettings() const {
  Settings settings;
  if (auto data = SaveModule::loadTable(kSettingsFile))
    if (!settings.deserialize(*data)) SaveModule::keepCopyAside(kSettingsFile, "settings that fail the checks");
  settings.update();
  return settings;
}

bool GameManager::saveSettings(const Settings& settings) const {
  bool ok = SaveModule::saveTable(settings.serialize(), kSettingsFile);
  // Runs whether or not the write succeeded, so the result tells only about the file.
  settings.update();
  return ok;
}

void GameManager::randomizeLevels() {
  levels.clear();
  for (int id = 1; id <= kLevelCount; ++id) levels.push_back(createRandomLevel(id));
}

Level GameManager::createRandomLevel(int id) {
  Level l(id);
  l.points = eng::random().range(1, 3);
  l.finished = true;
  return l;
}

}  // namespace tiptoe
