#pragma once
// The animal selector (registry key "AnimalSelector"): a strip at the right edge of the screen
// with one avatar per animal the showing scene offers. A tap on an avatar calls that animal (the
// scene's animalSelector gets its name) and locks the selector; the next tap anywhere on it,
// while locked, sends the animal home ("gnome") and unlocks it. The selector never touches the
// animals itself.
//
// Taps: a touch start less than 100 ms after the last accepted one is left to what lies below;
// an avatar is hit when both the start and the end of the touch lie closer than half a cell to
// its centre. The avatars are laid out leftwards from the right edge, the first one a half cell
// in, so that every one of them stays on the screen.
//
// One selector is made at start-up (sharedData().ASelector); the scene base fills it when a
// scene finishes showing and shows it a second later when it holds an avatar.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Display.h"
#include "input/Touch.h"
#include "render/Factories.h"

namespace tiptoe {

class AnimalSelector : public eng::Group {
 public:
  static constexpr double kDebounceMs = 100;
  static constexpr double kPulseMs = 150;
  static constexpr float kPulseScale = 0.8f;
  static constexpr float kAvatarFit = 0.8f;
  static constexpr float kBackgroundScale = 0.3f;
  static constexpr const char* kBackground = "images/UI/switch.png";
  static constexpr const char* kImageNotFound = "AnimalSelector:addAnimal - image not found!";

  struct Avatar {
    eng::ImagePtr picture;
    std::string name;
    float firstScale = 1;
  };

  // Hidden, empty and unlocked, listening to its touches.
  static std::shared_ptr<AnimalSelector> create(float cellSize, int maxCount);

  // Appends an avatar (the picture from the avatar table, or the one given); does not show the
  // selector. Throws std::logic_error(kImageNotFound) when the picture does not exist.
  void addAnimal(const std::string& name);
  void addAnimal(const std::string& picturePath, const std::string& name);
  // Removes every avatar; the lock stays as it is.
  void resetAnimals();
  void reset() { unlock(); }
  void lock() { locked_ = true; }
  void unlock() { locked_ = false; }
  // Only when hidden and holding an avatar: visible, alpha 1.
  void show();
  // Only when visible: alpha 0, not visible.
  void hide();
  void forceHide() { isVisible = false; }
  // While locked: sends "gnome" to the scene and unlocks.
  void slideOut();

  bool locked() const { return locked_; }
  int animalCount() const { return static_cast<int>(avatars_.size()); }
  const std::vector<Avatar>& animalAvatars() const { return avatars_; }
  float cellSize() const { return cell_; }
  // The centre of avatar `index` (from 0) in the selector's own coordinates.
  eng::Vec2 avatarPlace(int index) const;

  bool touchListener(eng::TouchEvent& event);

 private:
  AnimalSelector() = default;
  void tapEnded(const eng::TouchEvent& event);
  void pulse(Avatar& avatar);
  static void send(const std::string& animalName);

  float cell_ = 40;
  int maxCount_ = 5;
  eng::ImagePtr background_;
  std::vector<Avatar> avatars_;
  bool locked_ = false;
  std::optional<int64_t> touchID_;
  eng::Vec2 touchStart_;
  std::optional<double> touchTime_;
};

}  // namespace tiptoe
