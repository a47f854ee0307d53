#pragma once
// Level 4 (scene "sources/scenes/scene5"): the professor's cloakroom, a sneaking scene. A cat
// sits locked in a cage on the right; a gecko hides in the four pockets of the coats on the
// coat stand. The hero plugs three pockets with test tubes, so that the gecko can only be in
// the fourth, catches it there with food (crafted from the can on the shelf and the tools in
// the suitcase, whose lock's number is printed in the hat) and tames it; then the cat may be
// let out, and after the closing talk the hero walks off to the right. Noise (the suitcase,
// the cage, the high test tube bursting, the gecko caught without food and fighting the cat,
// the cat let out too early) brings the professor.
//
// The members are split by job: scene5.cpp (lifecycle, entry, talks, noise and capture),
// scene5Room.cpp (building the room), scene5Pockets.cpp (plugging and the catch),
// scene5Things.cpp (suitcase, tools, can, hat), scene5Cage.cpp (the cage and the ending).
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "render/Factories.h"
#include "sources/scenes/cloakroom/CloakroomStage.h"
#include "sources/scenes/cloakroom/PocketRules.h"
#include "sources/scenes/level/LevelScene.h"
#include "sources/ui/NoiseMeter/AlarmTarget.h"

namespace tiptoe {
class Cat;
class CatCage;
class Clock;
class CombinationLock;
class Gecko;
class Platform;
class Preview;
class SampleTube;
class Suitcase;
class UseSpot;
}  // namespace tiptoe

namespace tiptoe::scenes {

class scene5 : public LevelScene, public NoiseAlarmTarget {
 public:
  static constexpr int kLevel = 4;
  static constexpr float s = CloakroomStage::kArtScale;
  // Offsets from the content centre.
  static constexpr float kEntryDx = -250, kEntryDy = 127, kWalkInDx = -150, kRightEdgeInset = 30;
  static constexpr float kParrotAbove = 120, kParrotTopDy = -130, kParrotAwayDy = -300;
  static constexpr float kLeaveDx = 400;
  static constexpr float kClimbTopDy = -35;
  static constexpr double kClimbMs = 8000;
  static constexpr double kCaseWorkMs = 500, kDoorWorkMs = 2000, kPlugWorkMs = 2000, kCatchWorkMs = 2000;
  static constexpr double kPlugFadeMs = 2000;
  static constexpr double kCaseNoise = 0.4, kDoorNoise = 0.4;
  static constexpr double kClosingTalkDelayMs = 1000, kCompleteDelayMs = 200, kGeckoStopAfterCaughtMs = 4000;
  static constexpr double kShakeStrength = 5;
  static constexpr int kTubeFallMaxDelayMs = 800;
  static constexpr const char* kFolder = "images/new_scene5/";
  static constexpr const char* kOpenSound = "sounds/OpenTrapdoor.wav";
  static constexpr const char* kHatCloseUp = "images/new_scene5/numerek.png";
  static constexpr const char* kToolsItem = "tools";
  static constexpr const char* kToolsIcon = "images/UI/INV/otwieracz.png";
  static constexpr const char* kCanItem = "Can";
  static constexpr const char* kCanIcon = "images/UI/INV/puszka.png";
  static constexpr const char* kFoodItem = "food";
  static constexpr const char* kTubeItem = "SampleTube";
  static constexpr const char* kFreeCatTask = "free_cat";

  // The pocket centres, relative to the content centre.
  static constexpr std::array<std::array<float, 2>, PocketRules::kCount> kPocketOffsets{
      {{-122, 75}, {-77, 75}, {-37, 75}, {5, 73}}};
  static constexpr float kPocketPictureDy = 12, kPocketItemDy = 20, kPocketRadius = 30;

  scene5();

  void onCreate(eng::SceneEvent& e) override;
  void willShow(eng::SceneEvent& e) override;
  void didShow(eng::SceneEvent& e) override;
  void willHide(eng::SceneEvent& e) override;
  void didHide(eng::SceneEvent& e) override;
  void onDestroy(eng::SceneEvent& e) override;
  void update(const FrameEvent& frame) override;
  void openExit() override;
  void noiseAlarm() override;
  void fastNoiseEvent() override;
  // Off to (content centre x, content centre y - 300).
  void parrotGetOut() override;

  // --- what the room's objects do (public for the tests that drive them) ---
  void openSuitcaseLock();
  void suitcaseUnlocked();
  void takeTools();
  void takeCan();
  void openHatCloseUp();
  void climbLeg();
  // Plugging pocket `id` with the selected test tube.
  void plugPocket(int id);
  void catchGecko(int id);
  void openCage();

  struct Flags {
    bool lizardPet = false;  // the gecko was tamed
  };

  CloakroomStage stage;
  Flags flags;
  std::shared_ptr<PocketRules> pocketRules;
  std::shared_ptr<Gecko> gecko;
  std::array<std::shared_ptr<UseSpot>, PocketRules::kCount> pockets;
  eng::GroupPtr pluggedPockets;
  std::shared_ptr<Suitcase> suitcase;
  std::shared_ptr<UseSpot> toolsSpot, can, hat, rightLeg, leftLeg;
  std::shared_ptr<CatCage> catCage;
  std::vector<std::shared_ptr<Platform>> platforms;
  // The test tubes, as the explosion reaction goes through them: tube 3 (on the upper shelf),
  // tube 2, tube 1 (both on the floor).
  std::vector<std::shared_ptr<SampleTube>> tubes;
  std::shared_ptr<Cat> cat;
  std::shared_ptr<Clock> wallClock;
  // The one open close-up and the one open lock panel.
  std::shared_ptr<Preview> closeUp;
  std::shared_ptr<CombinationLock> lockPanel;

 private:
  void buildRoom();
  void buildPockets();
  void buildThings();
  void buildCage();
  std::shared_ptr<SampleTube> placeTube(const eng::GroupPtr& layer, const char* kind, float x, float y, float radius,
                                        std::optional<float> anchorX);
  void entryTalk();
  void closingTalk();
  void craftingHint();
  void addNoise(double amount);
  void playOpenSound();
  void stopGecko();
  // The cat (scene5Cat.cpp): made in its cage, out in front of the room, carried to x over ms
  // (then: on arrival), its jump, its tweens cancelled; the fight cloud at (x, y) in the room.
  void buildCat();
  eng::DisplayPtr catFigure() const;
  void catOut();
  void catWalk(float x, double ms, std::function<void()> then);
  void catJump();
  void stopCat();
  void catLeaves();
  void catFights();
  void fightCloud(float scale, float x, float y);
  void onExplosion();

  eng::AudioHandle openSound_;
  uint64_t explosionListener_ = 0;
  bool listening_ = false;
};

}  // namespace tiptoe::scenes
