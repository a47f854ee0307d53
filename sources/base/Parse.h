#pragma once
// An older error-handling hook; init does nothing (the real one is sources/Debug/Parse).
namespace tiptoe {

struct BaseParse {
  void init() {}
};

}  // namespace tiptoe
