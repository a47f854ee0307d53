#pragma once
// A story level: a run of scenes with named tasks. Its last scene is the exit scene, which
// opens its way out once every task is done.
#include <map>
#include <string>
#include <vector>

#include "sources/other/task.h"

namespace tiptoe {

class game_state;

class level {
 public:
  // Short scene names ("scene1") become the names the scene manager knows the scenes by.
  static constexpr const char* kScenePrefix = "sources/scenes/";

  level(game_state* parent, const std::vector<std::string>& sceneNames, const std::vector<std::string>& taskNames = {});

  struct SceneRecord {
    std::string name;
    bool finished = false;
  };

  bool containsScene(const std::string& sceneName) const;
  // Marks every scene finished and every task done; saves the story model when `save`.
  void finish(bool save = true);
  // True when every task is done (so a level without tasks is finished from the start).
  bool isFinished() const;
  void finishTask(const std::string& taskName);
  bool isExitScene(const std::string& sceneName) const;
  void finishScene(const std::string& sceneName);
  void reset();

  game_state* parent;
  std::vector<SceneRecord> scenes;
  std::vector<task> tasks;
  // Facts the scenes of this level share ("isForestDark", "gnomeCaught"); cleared by reset.
  std::map<std::string, bool> flags;
};

}  // namespace tiptoe
