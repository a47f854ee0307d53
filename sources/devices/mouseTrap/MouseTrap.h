#pragma once
// The mouse trap with its piece of cheese: used, it gives up the cheese half a second later (a
// tracked timer, so a restart or quit cancels it, and removing the trap drops it too). Used once.
#include <memory>

#include "anim/Timers.h"
#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class MouseTrap : public WorldObject {
 public:
  static constexpr float kRadius = 50;
  static constexpr double kTakeMs = 500;
  static constexpr const char* kItem = "cheese";
  static constexpr const char* kIcon = "images/UI/INV/ser.png";

  static std::shared_ptr<MouseTrap> create(eng::ParentRef parent, float x, float y, float scale);

  eng::ImagePtr base, cheese;

  void init(CustomScene& scene) override { addToScene(scene); }
  void addToScene(CustomScene& scene);
  // Takes the cheese; the trap is used up.
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;
  void takeCheese();

 private:
  eng::Timer timer_;
};

}  // namespace tiptoe
