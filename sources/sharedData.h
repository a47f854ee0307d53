#pragma once
// The one shared mutable state of the running game. Long-lived objects (hero, inventory, noise
// meter, HUD buttons, walls and floor, progress, rating) live here; scenes own the rest.
//
// The hero is kept typed; the other display objects are still shared display handles.
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "particles/ParticleEmitter.h"
#include "scene/SceneManager.h"

namespace tiptoe {

class GameManager;
class Gnome;
class RateManager;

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
  bool s4_gnome_caught = false;

  std::shared_ptr<GameManager> gameManager;
  std::shared_ptr<RateManager> rateContext;

  eng::DisplayPtr backButton;
  eng::DisplayPtr ASelector, ASwitch;
  eng::DisplayPtr inventory;
  eng::DisplayPtr noiseMeter;
  eng::DisplayPtr leftWall, rightWall, floor;
  std::shared_ptr<Gnome> gnome;      // the hero, one at a time (sources/characters/gnome)
  std::shared_ptr<Gnome> gnomeBack;  // a hero parked by the restart scene

  // The scene showing and per-level objects and flags.
  eng::ScenePtr scene;
  eng::ScenePtr currentScene;
  // Particle emitters of the showing scene; the scene destroys them when it is destroyed.
  std::vector<std::shared_ptr<eng::ParticleEmitter>> vents;
  bool isForestDark = false;
  bool lizardPet = false;
};

// The shared record of the running engine.
inline SharedData& sharedData() { return eng::Engine::current().service<SharedData>(); }

}  // namespace tiptoe
