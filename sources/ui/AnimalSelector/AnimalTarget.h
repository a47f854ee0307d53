#pragma once
// What the animal selector and the animal switch call on the scene showing (the scene base
// implements it): they only pass on the taps; the scene spawns, hands over and removes the
// animal. A scene that is not an AnimalTarget gets nothing.
#include <string>

namespace tiptoe {

// The selector's record: an animal's name, or "gnome" to send the animal home.
struct AnimalSelectorEvent {
  std::string name = "animalSelector";
  std::string phase = "click";
  std::string animalName;
};

// The switch's record: the name on the pad that just became active.
struct AnimalSwitchEvent {
  std::string name = "animalSwitch";
  std::string animal;
};

class AnimalTarget {
 public:
  virtual ~AnimalTarget() = default;
  virtual void animalSelector(const AnimalSelectorEvent& event) = 0;
  virtual void animalSwitch(const AnimalSwitchEvent& event) = 0;
};

// The showing scene as a target, or null (sharedData().scene).
AnimalTarget* currentAnimalTarget();

// The avatar picture of a character by name ("lizard", "racoon", "rat", "elephant", "gnome");
// empty for any other name.
std::string avatarPicture(const std::string& name);

}  // namespace tiptoe
