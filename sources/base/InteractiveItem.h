#pragma once
// An older base for usable objects; both members do nothing.
#include <string>

namespace tiptoe {

class InteractiveItem {
 public:
  virtual ~InteractiveItem() = default;
  virtual void use(const std::string& /*userName*/) {}
  virtual void addToScene() {}
};

}  // namespace tiptoe
