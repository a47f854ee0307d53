#pragma once
// What an object needs of a character that can walk up and hold something in place (the racoon
// holding a suction cup): the walk, the holding pose, and whether it still holds (walking off
// ends it).
#include <functional>

namespace tiptoe {

class Holder {
 public:
  virtual ~Holder() = default;
  virtual void goTo(float targetX, std::function<void()> callback) = 0;
  virtual void hold() = 0;
  virtual bool isHolding() const = 0;
};

}  // namespace tiptoe
