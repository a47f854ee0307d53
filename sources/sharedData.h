#pragma once
// The one shared mutable state of the running game. Long-lived objects (hero, inventory, noise
// meter, HUD buttons, walls and floor, progress, rating) live here; scenes own the rest.
//
// Objects are kept as what they are (the hero, the noise meter, the pause button). Still kept
// as display handles: the inventory (the story model reaches it through its save role), the
// animal selector and switch (not built yet) and the walls and floor (plain bodies).
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "particles/ParticleEmitter.h"
#include "scene/SceneManager.h"

namespace tiptoe {

class AnimalSelector;
class AnimalSwitch;
class GameManager;
class Gnome;
class NoiseMeter;
class RateManager;
class SpriteButton;

struct DesignResolution {
  float width = 576, height = 384;
};

class SharedData {
 public:
  SharedData() = default;
  explicit SharedData(eng::Engine&) {}

  // Platform ids from 0, never reused during a run. Ground bodies keep theirs as pObjectID.
  int getObjectID() { return ++newObjectID; }
  // Drops the rating context there is (logging "Old context deleted") and makes a new one.
  void createNewRateContext();
  void init() {}

  std::string version;      // set when the application object loads
  std::string environment;  // never set: the build is "PROD"
  int newObjectID = -1;
  DesignResolution designResolution;

  std::shared_ptr<GameManager> gameManager;
  std::shared_ptr<RateManager> rateContext;

  std::shared_ptr<SpriteButton> backButton;  // the HUD pause button
  std::shared_ptr<AnimalSelector> ASelector;  // made by the set-up (sources/ui/AnimalSelector)
  std::shared_ptr<AnimalSwitch> ASwitch;      // made by the set-up (sources/ui/AnimalSwitch)
  eng::DisplayPtr inventory;
  std::shared_ptr<NoiseMeter> noiseMeter;
  eng::DisplayPtr leftWall, rightWall, floor;
  std::shared_ptr<Gnome> gnome;      // the hero, one at a time (sources/characters/gnome)
  std::shared_ptr<Gnome> gnomeBack;  // a hero parked by the restart scene

  // The scene showing.
  eng::ScenePtr scene;
  eng::ScenePtr currentScene;
  // Particle emitters of the showing scene; the scene destroys them when it is destroyed.
  std::vector<std::shared_ptr<eng::ParticleEmitter>> vents;
  // The hero carries the lizard (won in level 4). Flags of one level live with that level's
  // scenes instead (CustomScene::levelFlag).
  bool lizardPet = false;
};

// The shared record of the running engine.
inline SharedData& sharedData() { return eng::Engine::current().service<SharedData>(); }

}  // namespace tiptoe
