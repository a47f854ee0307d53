#pragma once
// Level 2, second half (scene "sources/scenes/scene3"): the front of the professor's house,
// one room wide, behind the camera. A blue bird hovers on a chain fixed to the house; when the
// hero comes near, the bird, the parrot and the hero talk. The hero climbs the tree, frees the
// bird from the branch, climbs its chain, hops onto the sill of the upper left window and
// leaves through it: level 2 is complete. Beside that path: the door with its two knockers
// (the doctor opens and talks), the lit window, and the ivy that drops a pot on the hero,
// which costs a star. No noise meter here: nothing gets the hero caught.
#include <memory>
#include <vector>

#include "audio/Audio.h"
#include "physics/LinkChain.h"
#include "render/Factories.h"
#include "sources/dialogs/dialog_s3.h"
#include "sources/scenes/house/HouseRules.h"
#include "sources/scenes/level/LevelScene.h"

namespace tiptoe {
class BlueBird;
class FallingPot;
class UseSpot;
class LitWindow;
class Platform;
class camera;
}  // namespace tiptoe

namespace tiptoe::scenes {

class scene3 : public LevelScene {
 public:
  static constexpr int kLevel = 2;
  static constexpr float kArtScale = 384.0f / 1200.0f;
  static constexpr float kWallDx = 307.2f + 10, kFloorDy = 160;
  static constexpr float kEntryDx = -270, kEntryDy = 100, kWalkInDx = -50;
  static constexpr float kParrotTopDy = -130;
  static constexpr int kLinks = 40;
  static constexpr double kBirdFlyInMs = 3500, kBirdMsPerUnit = 20, kBirdFlyOffMs = 2000;
  static constexpr double kBirdUsableMs = 1500, kBirdSitsMs = 2500, kChainUsableMs = 1000;
  static constexpr double kTreeClimbMs = 9000, kChainClimbMs = 8000, kFreeWorkMs = 2000;
  static constexpr double kDoorMs = 800, kKnockDelayMs = 500, kWindowMs = 800, kSummaryDelayMs = 1500;
  static constexpr double kLedgesOffAfterMs = 50, kLedgesOffForMs = 1000, kDirtDelayMs = 100;
  static constexpr float kWindowWalkX = 370;
  static constexpr const char* kKnockSound = "sounds/knock.wav";
  static constexpr const char* kFreeBirdTask = "free_bird";

  scene3();
  ~scene3() override;

  void onCreate(eng::SceneEvent& e) override;
  void willShow(eng::SceneEvent& e) override;
  void didShow(eng::SceneEvent& e) override;
  void didHide(eng::SceneEvent& e) override;
  void onDestroy(eng::SceneEvent& e) override;
  void update(const FrameEvent& frame) override;
  // Finishing "free_bird" opens nothing: the way out is the window.
  void openExit() override {}

  // --- the flags of a visit ---
  bool birdDialog = false, birdDialogEnded = false, lookAtBird = false;
  bool doorOpen = false;
  house::Spot rest;  // the bird's rest point

  // --- the stage and its objects ---
  std::shared_ptr<tiptoe::camera> cam;
  eng::ImagePtr background, leftWindowPicture, ivyPicture, doctor, leftLeaf, rightLeaf, frame;
  eng::GroupPtr details, chainGroup;
  std::shared_ptr<LitWindow> rightWindow;
  std::shared_ptr<UseSpot> window, tree, klamkal, klamkar, doc, ivy, birdItem, firstChainPart;
  std::shared_ptr<Platform> lowerLedge, middleLedge, upperLedge, porch, branch, windowsill, leftWindowsill;
  eng::RectPtr birdDock;
  std::shared_ptr<BlueBird> bird;
  std::vector<eng::ImagePtr> links;
  eng::LinkChain chain;
  std::weak_ptr<FallingPot> pot;
  dialog_s3 doorSequencer{clock()};

  // The door's right leaf, open or shut, over `ms` (the door-open flag is the caller's).
  void swingDoor(bool open, double ms);
  // The app-wide "dialog" event of the older typing bubble (nothing of this edition sends it).
  bool dialogEvent(const eng::Event& event);

 private:
  // stage
  void buildStage();
  void buildHouseFront();
  void buildItems();
  void buildPlatforms();
  void buildBirdAndChain();
  eng::ImagePtr picture(eng::Group* parent, const char* path, float x, float y, float xs, float ys);
  // main path
  void birdTalk();
  void birdTalkEnded();
  void hover(bool oddLeg);
  bool climbTree();
  bool freeBird();
  void freedTalk();
  bool climbChain();
  bool leaveByWindow();
  // house front
  bool knock(bool left);
  void openDoor();
  void doctorTalk();
  void closeDoor();
  void afterTalk();
  bool useIvy();
  void dropPot();
  void potImpact(float x, float y, bool hitHero);
  void switchLedges(bool on);

  eng::AudioHandle knockSound_;
  uint64_t dialogListener_ = 0;
};

}  // namespace tiptoe::scenes
