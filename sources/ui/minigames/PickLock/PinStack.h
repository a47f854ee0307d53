#pragma once
// One pin stack of the lock: a key pin (`plug`) hanging below the stack's origin and a driver
// pin standing on it, the origin being the joint between them, pushed down by a spring that
// hangs from the housing. The stack moves only by linear tweens of its y; its joint is on the
// shear line while within 2 units of it, and then both pins show white instead of reddish.
//
// The key pin's length decides where the stack rests (its lower end on the base line), so
// each stack needs its own lift to bring the joint to the line: 50 - 0.4 x the key pin
// picture's height.
#include <memory>

#include "render/Factories.h"

namespace tiptoe::picklock {

class PinStack : public eng::Group {
 public:
  // Stack n (1..5) at its place in `panel`, at rest; its spring is made in `springLayer`.
  static std::shared_ptr<PinStack> create(eng::Group* panel, eng::Group* springLayer, int n);

  int number = 0;
  eng::ImagePtr plug, driverPin, spring;
  float minY = 0;    // rest: the key pin's lower end on the base line
  float maxY = 0;    // the highest point, kTravel above the rest
  float targetY = 0; // the shear line
  bool isOpen = false;
  bool isLocked = false;
  bool current = false;  // the pick works on this stack and follows it

  // The rise to the shear line this stack needs.
  float lift() const { return minY - targetY; }
  // Where the key pin's lower end is now, in panel units: the pick's place under it.
  float pinEndY() const;

  void goUp(float speed);
  void goDown(float speed);
  // Stops where it is; a locked stack snaps exactly onto the line.
  void stop();

  // The frame step: tint by the line, stretch the spring.
  void step();

 private:
  float keyPinLength() const;
  float driverPinLength() const;
  void moveTo(float y, float speed);
};

}  // namespace tiptoe::picklock
