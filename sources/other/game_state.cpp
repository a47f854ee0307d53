/*
 * Builds the story levels from the scene table and a fixed task list, then marks the ones that the
 * save file names as finished. Scenes report progress through finishTask and openExitIfDone, which
 * work on a level handed in by the caller, so both are static. saveState and loadState mirror each
 * other: level numbers counted from 1 in one file, name and filename pairs in the other. What is
 * read back is checked entry by entry, and a bad entry costs only itself. The inventory belongs to
 * the shared data and may be absent, so each use of it tests for null.
 */
#include "sources/other/game_state.h"

#include "core/Log.h"
#include "sources/other/SaveModule.h"
#include "sources/other/level.h"
#include "sources/scenes/SceneTable.h"
#include "sources/sharedData.h"

namespace tiptoe {

namespace {
// A short description of a saved entry for a log line: numbers and short texts as written,
// anything else by its kind (a damaged file can nest a value deeper than is safe to print).
std::string describeEntry(const nlohmann::json& v) {
  constexpr size_t kMaxShown = 40;
  if (v.is_array()) return "a list";
  if (v.is_object()) return "an object";
  // The replace handler turns broken UTF-8 into a substitute character; the default handler would
  // throw, and a damaged save would then stop the load from inside its own log line.
  std::string text = v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() > kMaxShown) text = text.substr(0, kMaxShown) + "...";
  return text;
}
}  // namespace

game_state::game_state(eng::Engine&) {
  // The scenes of each story level come from the scene table, in their play order; the
  // tasks are the level's own.
  static const std::vector<std::vector<std::string>> tasks = {
      {"free_fox"}, {"free_bird"}, {"free_bird"}, {"free_cat"}, {}, {"free_rat"}, {"free_cat"}, {"paint"},
      {"free elephant"}};
  // The levels keep a pointer to this object, which cannot be copied or moved. The list is filled
  // only here, so the pointers given out by storyLevel and getLevelForScene stay valid afterwards.
  levels_.reserve(tasks.size());
  const std::string prefix = level::kScenePrefix;
  for (size_t n = 1; n <= tasks.size(); ++n) {
    // Table rows count levels from 1 while the task list counts from 0: rows with storyLevel 1 go
    // with tasks[0]. The prefix is cut off by length alone, so the name of each story row has to
    // begin with it.
    std::vector<std::string> names;
    for (const auto& row : scenes::sceneTable())
      if (row.storyLevel == static_cast<int>(n)) names.push_back(std::string(row.name).substr(prefix.size()));
    levels_.emplace_back(this, names, tasks[n - 1]);
  }
  // Must come last: loading finishes levels through storyLevel, which finds nothing until the list
  // is filled.
  loadState();
}

level* game_state::getLevelForScene(const std::string& sceneName) {
  for (auto& l : levels_)
    if (l.containsScene(sceneName)) return &l;
  return nullptr;
}

level* game_state::storyLevel(int n) {
  if (n < 1 || n > levelCount()) return nullptr;
  return &levels_[static_cast<size_t>(n - 1)];
}

bool game_state::isLevelFinished(int n) const {
  if (n < 1 || n > levelCount()) return false;
  return levels_[static_cast<size_t>(n - 1)].isFinished();
}

std::optional<std::string> game_state::getStartScene() const {
  // Levels without scenes are passed over, since front() needs at least one. With no unfinished
  // level left the result is empty, and the caller has to choose a scene itself.
  for (const auto& l : levels_)
    if (!l.isFinished() && !l.scenes.empty()) return l.scenes.front().name;
  return std::nullopt;
}

SavedInventory* game_state::inventory() {
  return dynamic_cast<SavedInventory*>(sharedData().inventory.get());
}

void game_state::saveState() {
  auto finished = nlohmann::json::array();
  for (int n = 1; n <= levelCount(); ++n)
    if (isLevelFinished(n)) finished.push_back(n);

  // Without an inventory there is nothing to write, and the last saved list stays.
  if (auto* inv = inventory()) {
    auto items = nlohmann::json::array();
    // Each inner pair starts with a string, so the JSON library builds an object from them, with
    // the same two keys that readInventoryRecords looks up.
    for (const auto& r : inv->serialize()) items.push_back({{"name", r.name}, {"filename", r.filename}});
    SaveModule::saveTable(items, kInventoryFile);
  }
  SaveModule::saveTable(finished, kFinishedFile);
}

// Only adds to the current state: a level already finished is not reset when the file leaves it
// out.
void game_state::loadState() {
  auto items = SaveModule::loadTable(kInventoryFile);
  auto finished = SaveModule::loadTable(kFinishedFile);

  if (finished) {
    bool allKept = true;
    if (finished->is_array()) {
      for (const auto& n : *finished) {
        level* l = nullptr;
        if (n.is_number_integer()) {
          // The range is tested in the wide type before narrowing: 4294967297 cast straight to int
          // would become 1 and finish the first level.
          auto number = n.get<long long>();
          if (number >= 1 && number <= levelCount()) l = storyLevel(static_cast<int>(number));
        }
        if (l) {
          l->finish(false);
        } else {
          eng::log(std::string(kFinishedFile) + ": skipped " + describeEntry(n) + ", not a story level");
          allKept = false;
        }
      }
      // Set for any list, even an empty one or one with skipped entries. For [2, 12, "x"] level 2
      // is finished, the other two are logged and a copy is put aside.
      saveLoaded = true;
    } else {
      eng::log(std::string(kFinishedFile) + " holds no list; ignored");
      allKept = false;
    }
    // The next saveState writes only valid numbers over this file, so the rejected entries would
    // otherwise be lost.
    if (!allKept) SaveModule::keepCopyAside(kFinishedFile, "entries that are not story levels");
  }

  if (items) {
    bool allKept = true;
    auto records = readInventoryRecords(*items, &allKept);
    if (!allKept) SaveModule::keepCopyAside(kInventoryFile, "item records that fail the checks");
    if (auto* inv = inventory()) inv->deserialize(records);
  }
}

void game_state::newGame() {
  for (auto& l : levels_) l.reset();
  if (auto* inv = inventory()) inv->clear();
  saveLoaded = false;
  saveState();
}

void game_state::finishTask(level* bound, const std::string& taskName, const std::string& showingScene,
                            const std::function<void()>& openExit) {
  if (!bound) return;
  bound->finishTask(taskName);
  openExitIfDone(bound, showingScene, openExit);
}

// Nothing records that the exit was opened, so finishing another task on the exit scene of a
// finished level runs openExit again; the callback must bear repeats.
void game_state::openExitIfDone(level* bound, const std::string& showingScene, const std::function<void()>& openExit) {
  if (bound && bound->isFinished() && bound->isExitScene(showingScene) && openExit) openExit();
}

bool game_state::isSafePicturePath(const std::string& path) {
  const std::string folder = kPictureFolder;
  if (path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0) return false;
  // Backslashes, drive letters and control bytes have no place in our own picture paths.
  for (unsigned char c : path)
    if (c == '\\' || c == ':' || c < 0x20) return false;
  size_t start = 0;
  // The test is <= so that a trailing slash yields one last empty part: "images/a/" has 9
  // characters, start reaches 9, and the empty part rejects it. "images/a/../b.png" fails at its
  // third part.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::vector<InventoryRecord> game_state::readInventoryRecords(const nlohmann::json& value, bool* allKept) {
  std::vector<InventoryRecord> out;
  auto dropped = [&] {
    if (allKept) *allKept = false;
  };
  if (!value.is_array()) {
    eng::log(std::string(kInventoryFile) + " holds no list; ignored");
    dropped();
    return out;
  }
  for (const auto& entry : value) {
    auto name = entry.is_object() ? entry.find("name") : entry.end();
    auto file = entry.is_object() ? entry.find("filename") : entry.end();
    // The order matters: the iterators are followed only after the end tests, and the string tests
    // keep the get calls below from throwing.
    if (!entry.is_object() || name == entry.end() || !name->is_string() || file == entry.end() ||
        !file->is_string()) {
      eng::log(std::string(kInventoryFile) + ": dropped an item record that is not well formed");
      dropped();
      continue;
    }
    auto filename = file->get<std::string>();
    if (!isSafePicturePath(filename)) {
      eng::log(std::string(kInventoryFile) + ": dropped item \"" + name->get<std::string>() +
               "\" with picture path \"" + filename + "\"");
      dropped();
      continue;
    }
    out.push_back({name->get<std::string>(), filename});
  }
  return out;
}

}  // namespace tiptoe
