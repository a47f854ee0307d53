#pragma once
// Level 3 (scene "sources/scenes/scene4"): the professor's bird-cage room, the first sneaking
// level. The hero climbs in through the window; a red bird sits in a cage hanging from a
// pulley. The noise meter counts here: a full meter brings the professor and the room starts
// again from the window, the capture counting against the level's stars.
//
// The room's stage is room/RoomStage, the cage's pulley rig room/PulleyRig; scene4.cpp runs the
// scene's life (building, entry, frame, the alarm), scene4Room.cpp places the room's objects
// and scene4Puzzle.cpp plays the puzzle: the cups, the weight, the chain, the key cabinet, the
// nail, the pot and the window, the cage and the bird's escape that ends the level.
#include <memory>
#include <optional>
#include <string>

#include "physics/Contact.h"
#include "render/Factories.h"
#include "sources/const/ActionType.h"
#include "sources/scenes/level/LevelScene.h"
#include "sources/scenes/room/PulleyRig.h"
#include "sources/scenes/room/RoomStage.h"
#include "sources/ui/NoiseMeter/AlarmTarget.h"

namespace tiptoe {
class Bird;
class BreakableObject;
class FlowerPot;
class Key;
class UseSpot;
class Weight;
class Window2;
}  // namespace tiptoe

namespace tiptoe::scenes {

// The chain end's icon: hang the weight while it is the selected item, else climb.
inline ActionType chainActionType(bool weightSelected) { return weightSelected ? ActionType::USE : ActionType::CLIMB; }
// Opening the window topples a pot still standing left of this (content centre x +).
inline constexpr float kPotSafeDx = -135;
inline bool potFallsWhenWindowOpens(bool potStands, float potX, float cx) { return potStands && potX < cx + kPotSafeDx; }

class scene4 : public LevelScene, public NoiseAlarmTarget {
 public:
  static constexpr int kLevel = 3;
  static constexpr float s = RoomStage::kArtScale;
  static constexpr float kEntryDx = -121, kEntryDy = -34, kWalkInDx = 105;
  static constexpr float kParrotDy = -120, kParrotTopDy = -130;
  static constexpr float kExitDx = RoomStage::kHalfRoom + 25;
  static constexpr double kSummaryDelayMs = 2000;
  static constexpr double kShake = 5;

  // Noise amounts of the room's events (a full meter is 1).
  static constexpr double kCupNoise = 0.7, kCabinetNoise = 0.1, kSoftLandingNoise = 0.15, kHardLandingNoise = 1;
  static constexpr double kCageDoorNoise = 0.1, kGlassNoise = 0.5, kPotNoise = 1;

  static constexpr const char* kWeightItem = "weight";
  static constexpr const char* kWeightIcon = "images/UI/INV/odwaznk.png";
  static constexpr const char* kKeyItem = "key";
  static constexpr const char* kKeyPicture = "images/new_scene4/kluczyk.png";
  static constexpr const char* kWeightPicture = "images/new_scene4/odwaznik.png";
  static constexpr const char* kDoorPicture = "images/new_scene4/drzwiczki_skrzynki.png";
  static constexpr const char* kNailPicture = "images/new_scene4/gwozdz2.png";
  static constexpr const char* kCabinetSound = "sounds/OpenBox.wav";
  static constexpr const char* kBumpSound = "sounds/BumpCrate.wav";
  static constexpr const char* kTrapdoorSound = "sounds/OpenTrapdoor.wav";

  scene4();

  void onCreate(eng::SceneEvent& e) override;
  void willShow(eng::SceneEvent& e) override;
  void didShow(eng::SceneEvent& e) override;
  void willHide(eng::SceneEvent& e) override;
  void onDestroy(eng::SceneEvent& e) override;
  void update(const FrameEvent& frame) override;
  void noiseAlarm() override;

  // --- the puzzle's steps (scene4Puzzle.cpp) ---
  bool useWeight(const std::shared_ptr<Character>& user);
  bool useChain(const std::shared_ptr<Character>& user);
  bool useCabinetDoor();
  bool useNail(const std::shared_ptr<Character>& user);
  bool useCage(const std::shared_ptr<Character>& user);
  void cageLanded(float downwardSpeed);
  void openCageDoor();
  void windowOpening();
  void escape();

  // Whether a cup piece meeting `other` shatters: only the chair top and the floor break it.
  bool cupBreaksOn(const eng::DisplayObject* other) const;
  // Loads the room's sounds once.
  static void loadSounds();
  // The level of the shared noise meter (0 without one).
  static double noiseLevel();

  RoomStage stage;
  PulleyRig rig;
  std::shared_ptr<UseSpot> weightProp, cabinetDoor, nail;
  std::shared_ptr<Window2> window;
  std::shared_ptr<FlowerPot> pot;  // the standing pot; dropped once it has shattered
  std::shared_ptr<BreakableObject> cup4, cup1;
  std::shared_ptr<Bird> redBird;
  std::shared_ptr<Key> roomKey;
  std::shared_ptr<Weight> scales;

  // --- the puzzle's state ---
  bool cabinetOpen = false;    // keyShelfDoor.open
  bool cageDoorOpen = false;   // birdCageDoor.open
  bool birdFree = false;       // bird.isFree
  bool cageSoundPlayed = false;  // cageGroup.noiseSFx
  int shatteredCups = 0;
  struct CupState {
    bool gnomeColision = false;  // the hero has touched it
    bool broken = false;
  };
  CupState cup4State, cup1State;

 private:
  void buildProps();
  void buildObjects();
  void enableKey();
  void updateBird(const FrameEvent& frame);
  void buildCups();
  std::shared_ptr<BreakableObject> buildCup(const char* picture, float dx, float dy, CupState& state, bool opensTheTalk);
  void cupContact(const std::weak_ptr<BreakableObject>& cup, CupState& state, eng::CollisionEvent& e, bool opensTheTalk);
  void openingTalk();
  void birdTalk();
  void birdOutOfTheCage();
  void birdAgainstTheGlass();
  void shakeCamera();
  void makeNoise(double volume);

  uint64_t explosionListener_ = 0;
};

}  // namespace tiptoe::scenes
