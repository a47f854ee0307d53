/*
 * Converts one level's progress to and from JSON and finds its puzzles by name. Loading reads and
 * checks the record into locals and assigns the fields last, so a rejected record leaves the level
 * untouched.
 */
#include "sources/storage/Level.h"

#include <cstdint>

#include "core/Log.h"

namespace tiptoe {

nlohmann::json Level::serialize() const {
  auto list = nlohmann::json::array();
  for (const auto& p : puzzles) list.push_back(p.serialize());
  return {{"points", points}, {"finished", finished}, {"id", id}, {"puzzles", list}};
}

bool Level::deserialize(const nlohmann::json& record, bool* allPuzzlesKept) {
  if (!record.is_object()) return false;
  auto i = record.find("id");
  auto p = record.find("points");
  auto f = record.find("finished");
  if (i == record.end() || !i->is_number_integer()) return false;
  if (p == record.end() || !p->is_number_integer()) return false;
  if (f == record.end() || !f->is_boolean()) return false;
  // Read wide so that an oversized number meets the range check before it is narrowed to int: 3
  // passes, 4 and -1 are refused.
  auto pts = p->get<long long>();
  if (pts < 0 || pts > kMaxPoints) return false;

  std::vector<Puzzle> loaded;
  // A missing list, or one that is no array, loads as no puzzles and is not a failure.
  if (auto list = record.find("puzzles"); list != record.end() && list->is_array()) {
    for (const auto& entry : *list) {
      Puzzle puzzle;
      if (puzzle.deserialize(entry)) loaded.push_back(std::move(puzzle));
      else {
        eng::log("Skipped a puzzle record that is not well formed");
        if (allPuzzlesKept) *allPuzzlesKept = false;
      }
    }
  }
  auto idValue = i->get<long long>();
  if (idValue < INT32_MIN || idValue > INT32_MAX) return false;
  id = static_cast<int>(idValue);
  points = static_cast<int>(pts);
  finished = f->get<bool>();
  puzzles = std::move(loaded);
  return true;
}

// The pointer leads into the vector, so adding a puzzle or loading again can invalidate it. Among
// equal names the first wins.
Puzzle* Level::findPuzzle(const std::string& name) {
  for (auto& p : puzzles)
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace tiptoe
