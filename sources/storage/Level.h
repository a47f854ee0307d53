#pragma once
// One menu level's progress: stars earned and whether it was finished.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sources/storage/Puzzle.h"

namespace tiptoe {

class Level {
 public:
  Level() = default;
  explicit Level(int id) : id(id) {}

  static constexpr int kMaxPoints = 3;

  nlohmann::json serialize() const;
  // Takes id, points, finished and puzzles from a saved record. A record that lacks one of the
  // first three or holds a wrong type changes nothing and gives false; puzzle records that are
  // not well formed are skipped (then `allPuzzlesKept`, when given, becomes false).
  bool deserialize(const nlohmann::json& record, bool* allPuzzlesKept = nullptr);
  void addPuzzle(Puzzle puzzle) { puzzles.push_back(std::move(puzzle)); }
  Puzzle* findPuzzle(const std::string& name);

  int id = -1;
  int points = 0;
  bool finished = false;
  std::vector<Puzzle> puzzles;
};

}  // namespace tiptoe
