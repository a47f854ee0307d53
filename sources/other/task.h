#pragma once
// A named story task ("free_fox") of a story level.
#include <string>

namespace tiptoe {

class task {
 public:
  explicit task(std::string name) : name(std::move(name)) {}
  void finish() { done = true; }
  bool isFinished() const { return done; }
  void reset() { done = false; }

  std::string name;
  bool done = false;
};

}  // namespace tiptoe
