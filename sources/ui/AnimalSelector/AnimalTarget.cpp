/*
 * Finds the scene that receives animal records and maps character names to picture paths.
 */
#include "sources/ui/AnimalSelector/AnimalTarget.h"

#include <map>

#include "sources/sharedData.h"

namespace tiptoe {

// The cast gives null both when no scene is set and when the scene is no AnimalTarget, so callers
// need one test.
AnimalTarget* currentAnimalTarget() { return dynamic_cast<AnimalTarget*>(sharedData().scene.get()); }

std::string avatarPicture(const std::string& name) {
  static const std::map<std::string, std::string> pictures = {
      {"lizard", "images/UI/charSwitch/gekon.png"}, {"racoon", "images/UI/charSwitch/szop.png"},
      {"rat", "images/UI/charSwitch/szczut.png"},   {"elephant", "images/UI/charSwitch/slon.png"},
      {"gnome", "images/UI/charSwitch/skrzat.png"},
  };
  auto it = pictures.find(name);
  return it == pictures.end() ? std::string() : it->second;
}

}  // namespace tiptoe
