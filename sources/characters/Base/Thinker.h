#pragma once
// What a usable object needs of a character that can be stumped: the hero thinks for a moment
// (and is busy meanwhile) while a thought bubble, stuck to the character's group, shows what
// is missing.
namespace tiptoe {

class Thinker {
 public:
  virtual ~Thinker() = default;
  // Busy for `ms` of unpaused time, in the thinking pose.
  virtual void think(double ms) = 0;
};

}  // namespace tiptoe
