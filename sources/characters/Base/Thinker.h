#pragma once
// What a usable object needs of a character that can be stumped: the hero thinks for a moment
// (and is busy meanwhile) while a thought bubble, stuck to the character's group, shows what
// is missing.
#include <optional>
#include <string>

namespace tiptoe {

class Thinker {
 public:
  virtual ~Thinker() = default;
  // Busy for `ms` of unpaused time, in the thinking pose.
  virtual void think(double ms) = 0;
  // Stumped by what is offered: thinks for 2 s beside a bubble with the item's picture (a
  // question mark alone without one). This default only thinks.
  virtual void dontKnow(const std::optional<std::string>& itemPicture = std::nullopt) {
    (void)itemPicture;
    think(2000);
  }
};

}  // namespace tiptoe
