#pragma once
// One pad of the animal switch: a character's avatar, active (below the middle, full size and
// colour) or inactive (above, smaller, faded and tinted grey). Exactly one of the two pads is
// active; flipping the inactive one to active sends its character to the showing scene.
#include <memory>
#include <string>

#include "core/Display.h"
#include "render/Factories.h"

namespace tiptoe {

class SwitchPad : public eng::Group {
 public:
  static constexpr double kFlipMs = 100;
  static constexpr float kInactiveScale = 0.8f, kInactiveAlpha = 0.8f, kGrey = 0.25f;
  static constexpr const char* kUnknownPicture = "images/item.png";

  static std::shared_ptr<SwitchPad> create(eng::Group& pads, float size, bool active);

  // Records the name and shows its avatar (the item picture for a name it does not know),
  // tinted grey while inactive.
  void setAnimal(const std::string& name);
  // Active to inactive, or inactive to active (which then sends its animal to the scene).
  void flip();

  bool active() const { return active_; }
  const std::string& animal() const { return animal_; }
  const eng::ImagePtr& animalSprite() const { return animalSprite_; }

 private:
  SwitchPad() = default;
  void tint(float level);

  float size_ = 50;
  bool active_ = false;
  std::string animal_;
  eng::ImagePtr animalSprite_;
};

}  // namespace tiptoe
