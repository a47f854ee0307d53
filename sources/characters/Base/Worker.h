#pragma once
// What a device needs of a character that it walks to a spot and sets to work there (the hero
// opening a window, pulling a lever). Devices hold the character weakly and ask it for this
// role again inside their callbacks.
#include <functional>

namespace tiptoe {

class Worker {
 public:
  virtual ~Worker() = default;
  // Walks to `targetX`, then runs `callback`.
  virtual void goTo(float targetX, std::function<void()> callback) = 0;
  // Busy in the working pose for `timeMs` of unpaused time, then runs `callback`.
  virtual void doSth(std::function<void()> callback, double timeMs) = 0;
};

}  // namespace tiptoe
