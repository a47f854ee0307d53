#pragma once
// The story-task model: nine story levels, each a run of scenes with named tasks, and the two
// save files that go with it, "inventory.json" (the carried items) and "finishedLevels.json"
// (the numbers of the finished story levels). One for the run; it reads both files when it is
// first reached.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Engine.h"
#include "sources/other/level.h"

namespace tiptoe {

struct InventoryRecord {
  std::string name;
  std::string filename;
  bool operator==(const InventoryRecord&) const = default;
};

// What the story model needs of the inventory in sharedData().inventory; the inventory's class
// implements it.
class SavedInventory {
 public:
  virtual ~SavedInventory() = default;
  virtual std::vector<InventoryRecord> serialize() const = 0;
  virtual void deserialize(const std::vector<InventoryRecord>& records) = 0;
  virtual void clear() = 0;
};

class game_state {
 public:
  explicit game_state(eng::Engine& engine);
  game_state(const game_state&) = delete;
  game_state& operator=(const game_state&) = delete;

  static constexpr const char* kInventoryFile = "inventory.json";
  static constexpr const char* kFinishedFile = "finishedLevels.json";
  static constexpr const char* kPictureFolder = "images/";

  // The first story level holding the scene, or null.
  level* getLevelForScene(const std::string& sceneName);
  // Story level n, counted from 1; null outside 1..9.
  level* storyLevel(int n);
  int levelCount() const { return static_cast<int>(levels_.size()); }

  void saveState();
  void loadState();
  // Every story level back to the start, the inventory emptied, and both files saved.
  void newGame();
  bool isLevelFinished(int n) const;
  std::optional<std::string> getStartScene() const;

  bool saveLoaded = false;

  // For the scene base: the task is done in the bound level (if any); when that finishes the
  // level and the showing scene is its exit scene, openExit runs.
  static void finishTask(level* bound, const std::string& taskName, const std::string& showingScene,
                         const std::function<void()>& openExit);
  // Runs openExit when the bound level is finished and the scene is its exit scene (a finished
  // level's exit scene shown again).
  static void openExitIfDone(level* bound, const std::string& showingScene, const std::function<void()>& openExit);

  // Saved inventory records that are safe to use: well formed, with a picture path that is
  // relative, under images/ and free of "..". Others are dropped with a log line.
  // `allKept`, when given, becomes false when anything was dropped.
  static std::vector<InventoryRecord> readInventoryRecords(const nlohmann::json& value, bool* allKept = nullptr);
  static bool isSafePicturePath(const std::string& path);

 private:
  static SavedInventory* inventory();

  std::vector<level> levels_;
};

// The story model of the running engine.
inline game_state& gameState() { return eng::Engine::current().service<game_state>(); }

}  // namespace tiptoe
