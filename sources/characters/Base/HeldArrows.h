#pragma once
// The arrow keys a walker holds. Pressing one walks that way unless the other is already held;
// letting one go walks on towards the other when it is still held, else stops.
#include <optional>

#include "sources/characters/Base/Direction.h"

namespace tiptoe {

class HeldArrows {
 public:
  // The way to walk after this press, or nothing when the other arrow keeps its way.
  std::optional<Direction> press(Direction d) {
    set(d, true);
    return held(opposite(d)) ? std::nullopt : std::optional<Direction>(d);
  }
  // The way to walk on after this release: None means stop.
  Direction release(Direction d) {
    set(d, false);
    return held(opposite(d)) ? opposite(d) : Direction::None;
  }
  void clear() { left_ = right_ = false; }
  bool left() const { return left_; }
  bool right() const { return right_; }

 private:
  static Direction opposite(Direction d) { return d == Direction::Left ? Direction::Right : Direction::Left; }
  bool held(Direction d) const { return d == Direction::Left ? left_ : right_; }
  void set(Direction d, bool on) { (d == Direction::Left ? left_ : right_) = on; }
  bool left_ = false, right_ = false;
};

}  // namespace tiptoe
