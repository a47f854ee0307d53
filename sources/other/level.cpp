/*
 * Keeps a level's progress as marks on its scenes and tasks. The two are independent: isFinished
 * looks at the tasks alone, so finishing scenes does not finish the level. Only finish reaches the
 * parent to save, and the other changes stay in memory until something else saves them.
 */
#include "sources/other/level.h"

#include "sources/other/game_state.h"

namespace tiptoe {

level::level(game_state* parent, const std::vector<std::string>& sceneNames, const std::vector<std::string>& taskNames)
    : parent(parent) {
  // A name that already has the prefix is kept, so "scene1" and "sources/scenes/scene1" give the
  // same record. The lookups below compare this full name.
  for (const auto& s : sceneNames) scenes.push_back({s.rfind(kScenePrefix, 0) == 0 ? s : kScenePrefix + s});
  for (const auto& t : taskNames) tasks.emplace_back(t);
}

bool level::containsScene(const std::string& sceneName) const {
  for (const auto& s : scenes)
    if (s.name == sceneName) return true;
  return false;
}

void level::finish(bool save) {
  for (auto& s : scenes) s.finished = true;
  for (auto& t : tasks) t.finish();
  if (save && parent) parent->saveState();
}

bool level::isFinished() const {
  for (const auto& t : tasks)
    if (!t.isFinished()) return false;
  return true;
}

void level::finishTask(const std::string& taskName) {
  for (auto& t : tasks)
    if (t.name == taskName) t.finish();
}

bool level::isExitScene(const std::string& sceneName) const {
  return !scenes.empty() && scenes.back().name == sceneName;
}

void level::finishScene(const std::string& sceneName) {
  for (auto& s : scenes)
    if (s.name == sceneName) s.finished = true;
}

void level::reset() {
  for (auto& s : scenes) s.finished = false;
  for (auto& t : tasks) t.reset();
  flags.clear();
}

}  // namespace tiptoe
