#pragma once
// What the action button needs of the interactive item on offer: its use, the release of a held
// use (pushable objects only) and whether jumping uses it. The scene's frame loop writes the
// item on offer into the action button every frame.
#include <functional>

namespace tiptoe {

struct OfferedItem {
  virtual ~OfferedItem() = default;
  std::function<void()> use;
  std::function<void()> release;  // empty: the item has no release
  bool jumpUse = false;
};

}  // namespace tiptoe
