#pragma once
// Level 2, first half (scene "sources/scenes/scene2"): one screen of forest at dusk, played
// mostly as a cut-scene. The hero walks in, he and the parrot talk, a comet crosses the sky,
// masks slide across and the dark forest replaces the dusk one while three birds pop, a longer
// talk follows and the hero walks off the right edge into the professor's garden (scene3).
// There is no camera: ten parallax layers drift against the hero's walk.
#include <array>
#include <memory>
#include <vector>

#include "render/Factories.h"
#include "sources/effects/paralax.h"
#include "sources/scenes/level/LevelScene.h"
#include "sources/scenes/level/WallGate.h"

namespace tiptoe {
class Parrot;
}

namespace tiptoe::scenes {

class scene2 : public LevelScene {
 public:
  static constexpr float kArtScale = 384.0f / 1200.0f;
  static constexpr float kMaskStartDx = 1000, kMaskEndX = -1600;
  static constexpr double kCometMs = 7000, kWipeMs = 1500, kGrowMs = 1300, kShrinkMs = 200;
  static constexpr float kWalkInDx = -100, kEntryAboveBottom = 86, kFloorDy = 135;
  static constexpr float kParrotDx = 50, kParrotDy = -120, kExitBeyond = 25, kWallOutside = 10;
  static constexpr const char* kDuskMask = "images/mask_inv.png";
  static constexpr const char* kDarkMask = "images/mask.png";
  static constexpr const char* kPopSound = "sounds/bubble-pop.wav";
  static constexpr const char* kDarkFlag = "isForestDark";

  // The layers, back to front, by their index in the parallax set.
  enum Layer : int {
    background = 1, backgroundAfter, backTrees, backTreesAfter, frontTrees, frontTreesAfter,
    birds, gameplay, bushes, bushesAfter
  };
  static constexpr std::array<float, 10> kRates{0.05f, 0.05f, 0.11f, 0.11f, 0.2f, 0.2f, 0.2f, 0, 0.5f, 0.5f};

  struct Bird {
    eng::ImagePtr picture;
    double popDelayMs = 0;
  };

  scene2();

  void onCreate(eng::SceneEvent& e) override;
  void willShow(eng::SceneEvent& e) override;
  void didShow(eng::SceneEvent& e) override;
  void didHide(eng::SceneEvent& e) override;
  void onDestroy(eng::SceneEvent& e) override;
  void update(const FrameEvent& frame) override;
  // No companion animals come to this forest.
  void animalSelector(const AnimalSelectorEvent&) override {}
  // Off above the dusk forest's centre.
  void parrotGetOut() override;

  bool forestDark() const { return levelFlag(kDarkFlag); }

  std::shared_ptr<Paralax> paralax;
  std::vector<eng::ImagePtr> duskPictures;  // sky and bushes, removed once the wipe has ended
  eng::ImagePtr comet;
  std::vector<Bird> birdList;
  std::shared_ptr<eng::Group::Mask> duskMask, darkMask;
  WallGate walls;
  float previousX = 0;
  bool duskRemoved = false;

 private:
  std::vector<eng::ImagePtr> backdrop(Layer layer, const char* path, bool onTheGround);
  void buildForests();
  void buildBirds();
  void entryTalk();
  void startComet();
  void startWipe();
  void afterWipe();
  void darkTalk();
  void pop(const Bird& bird);
  void removeDusk();
  void followHero();

  eng::AudioHandle popSound_;
};

}  // namespace tiptoe::scenes
