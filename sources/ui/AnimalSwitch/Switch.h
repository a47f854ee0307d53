#pragma once
// The animal switch (registry key "AnimalSwitch"): two pads at the right edge, the companion
// animal and the hero; a click swaps which of them is active and sends exactly one record to
// the showing scene (its animalSwitch), naming the character that now has the active pad. The
// scene then hands the keys and the camera over. While hidden the pads lie beyond the right
// edge and clicks do nothing.
//
// One switch is made at start-up (sharedData().ASwitch); the scene base sets it to the animal
// and shows it when an animal is called in, and hides it when the animal goes home.
#include <memory>
#include <string>

#include "core/Display.h"
#include "render/Factories.h"
#include "sources/ui/AnimalSwitch/Pad.h"
#include "sources/ui/BaseButton/Controller.h"

namespace tiptoe {

class AnimalSwitch : public eng::Group, public BaseButton {
 public:
  static constexpr double kSlideMs = 100;
  static constexpr float kShownPads = -2.2f;  // the pads' x, in sizes, while shown

  static std::shared_ptr<AnimalSwitch> create(const eng::GroupPtr& parent, float x, float y, float size);

  // The active pad takes the animal, the other the hero ("gnome").
  void setAnimal(const std::string& name);
  void show();
  void hide();
  // One click: unless hidden, pad 1 flips, then pad 2.
  void click();

  bool hidden() const { return hidden_; }
  float size() const { return size_; }
  const eng::GroupPtr& pads() const { return pads_; }
  const std::shared_ptr<SwitchPad>& pad1() const { return pad1_; }
  const std::shared_ptr<SwitchPad>& pad2() const { return pad2_; }
  const std::shared_ptr<SwitchPad>& activePad() const { return pad1_->active() ? pad1_ : pad2_; }

 private:
  AnimalSwitch() = default;
  void slide(float toX);

  float size_ = 50;
  bool hidden_ = true;
  eng::GroupPtr pads_;
  std::shared_ptr<SwitchPad> pad1_, pad2_;
};

}  // namespace tiptoe
