#pragma once
// One button of the context bubble: the round background and the animated icon of one action
// kind ("Use", "Push", "PickUp", "Preview", "Climb"). A kit button that presses when a touch
// starts on it and releases only when that touch ends, wherever the finger went meanwhile.
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/ui/BaseButton/Controller.h"

namespace tiptoe {

class ContextButton : public eng::Group, public BaseButton {
 public:
  static constexpr const char* kBackground = "images/UI/action/action.png";
  static constexpr float kScale = 0.42f;
  static constexpr float kAnchorX = 0.53f;
  static constexpr double kTimeRate = 8;  // the icon's time grows by this per second

  static std::shared_ptr<ContextButton> create(eng::ParentRef parent, float x, float y, const std::string& type);

  std::string type;
  eng::ImagePtr background;
  eng::ImagePtr icon;        // every type but "Push"
  eng::GroupPtr iconGroup;   // "Push": the arrow and the block, mirrored to point the push's way
  eng::ImagePtr arrow;       // "Push"
  double time = 0;

  // Advances the icon's motion.
  void update(double seconds);

 private:
  void build();
  void animate();
};

}  // namespace tiptoe
