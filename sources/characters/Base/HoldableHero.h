#pragma once
// What an overlay that holds the hero still needs of it (the picture close-up): the endless
// busy pose while the overlay is open, and the way back to standing. Implemented by the hero
// (sources/characters/gnome).
namespace tiptoe {

class HoldableHero {
 public:
  virtual ~HoldableHero() = default;
  // Busy until stopDoinSth: the back view with its looping "doing".
  virtual void doSthFE() = 0;
  // Leaves the busy pose (unless the hero is told not to be freed).
  virtual void stopDoinSth() = 0;
  // Standing, facing nowhere, when not busy.
  virtual void stop() = 0;
};

}  // namespace tiptoe
