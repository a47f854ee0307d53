#pragma once
// A named puzzle inside a menu level's progress record.
#include <string>

#include <nlohmann/json.hpp>

namespace tiptoe {

class Puzzle {
 public:
  Puzzle() = default;
  explicit Puzzle(std::string name, bool finished = false) : name(std::move(name)), finished(finished) {}

  nlohmann::json serialize() const;
  // False (and nothing changed) when the record is not {name: string, finished: bool}.
  bool deserialize(const nlohmann::json& record);

  std::string name;
  bool finished = false;
};

}  // namespace tiptoe
