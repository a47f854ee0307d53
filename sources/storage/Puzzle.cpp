/*
 * Stores a puzzle as a JSON object with two keys; loading checks both keys before it assigns
 * either, and extra keys are ignored.
 */
#include "sources/storage/Puzzle.h"

namespace tiptoe {

nlohmann::json Puzzle::serialize() const { return {{"name", name}, {"finished", finished}}; }

bool Puzzle::deserialize(const nlohmann::json& record) {
  if (!record.is_object()) return false;
  auto n = record.find("name");
  auto f = record.find("finished");
  if (n == record.end() || !n->is_string() || f == record.end() || !f->is_boolean()) return false;
  name = n->get<std::string>();
  finished = f->get<bool>();
  return true;
}

}  // namespace tiptoe
