#pragma once
// The old level-1 forest (scene "sources/scenes/scene1"): one screen of forest in ten parallax
// layers with a fox caught in a trap, three little birds perched in the trees, a bunny,
// background birds, fireflies and swaying ferns. Standing near the fox opens a bubble of two
// pictures beside it; once it has been tapped through to its end, the trap can be opened,
// which frees the fox and finishes the story task "free_fox". That opens the right edge, and
// walking off it saves the story progress and goes on to level 2 (scene2).
//
// No companion animal comes here, there is no noise meter, no rating and no summary; a
// pause-panel retry leads to the level menu.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "input/Touch.h"
#include "render/Factories.h"
#include "sources/effects/paralax.h"
#include "sources/scenes/level/LevelScene.h"
#include "sources/scenes/oldForest/Perches.h"

namespace tiptoe {
class Bunny;
class Dialog;
class UseSpot;
class Fox;
class LtlBird;
}  // namespace tiptoe

namespace tiptoe::scenes {

class scene1 : public LevelScene {
 public:
  static constexpr float s = 384.0f / 1200.0f;  // level art scale
  static constexpr const char* kFolder = "images/scene1/";
  static constexpr const char* kTask = "free_fox";
  static constexpr const char* kHintPictures[2] = {"images/UI/dialog/scene1/1.png", "images/UI/dialog/scene1/2.png"};
  // The stretch of ground near the fox where its bubble opens (from the content centre x).
  static constexpr float kHintFrom = -130, kHintTo = -20;
  static constexpr float kHintDx = 20, kHintDy = -60;
  static constexpr float kTrapDx = 20, kTrapDy = 110, kTrapScale = 0.3f;
  static constexpr float kTrapRadius = 50, kTrapOffsetX = -75;
  static constexpr float kTrapWalkDx = -45;
  static constexpr float kLidX = 50, kLidY = -20;
  static constexpr double kLidMs = 2000;
  static constexpr float kEntryDx = -170, kEntryAboveBottom = 86, kRightStartInset = 30;
  static constexpr float kFloorDy = 135, kWallOutside = 10, kExitBeyond = 25;
  static constexpr double kBirdEveryS = 1.5;
  static constexpr int kFirstBirds = 7;
  static constexpr double kFadeMs = 700;

  enum Layer : int {
    background = 1, backgroundAfter, backTrees, backTreesAfter, frontTrees, frontTreesAfter, fox,
    gameplay, bushes, bushesAfter
  };
  static constexpr std::array<float, 10> kRates{0.05f, 0.05f, 0.11f, 0.11f, 0.2f, 0.2f, 0.25f, 0, 0.5f, 0.5f};

  struct PerchedBird {
    std::shared_ptr<LtlBird> bird;
    bool busy = false;
  };

  scene1();

  void onCreate(eng::SceneEvent& e) override;
  void willShow(eng::SceneEvent& e) override;
  void didShow(eng::SceneEvent& e) override;
  void willHide(eng::SceneEvent& e) override;
  void onDestroy(eng::SceneEvent& e) override;
  void update(const FrameEvent& frame) override;
  void openExit() override;
  // No companion animals come to this forest.
  void animalSelector(const AnimalSelectorEvent&) override {}

  // A touch on a perched bird; true when it was taken (a "began" on a bird at rest).
  bool touchBird(const std::shared_ptr<PerchedBird>& bird, const eng::TouchEvent& e);
  // Whether the hero stands where the fox's bubble opens.
  bool nearFox() const;

  std::shared_ptr<Paralax> paralax;
  std::shared_ptr<Fox> foxFigure;
  std::shared_ptr<Bunny> bunny;
  std::shared_ptr<UseSpot> trapTop;
  eng::ImagePtr trapBottom;
  std::shared_ptr<Dialog> hint;
  std::vector<std::shared_ptr<PerchedBird>> birds;
  std::vector<eng::ImagePtr> dayPictures;  // removed once the forest is dark
  std::vector<eng::DisplayPtr> fireflies, ferns;
  eng::DisplayPtr frame;
  Perches perches{{}};
  bool foxInterrupt = false;
  bool trapOpened = false;
  float previousX = 0;
  double deltaBird = 0;

 private:
  std::vector<eng::DisplayPtr> pair(Layer layer, const std::string& file, bool onTheGround);
  std::vector<eng::DisplayPtr> meshPair(Layer layer, const std::string& sheet, const std::string& frameName);
  void buildDarkArt();
  void buildDayArt();
  void buildTrap();
  void buildFireflies();
  void buildFrame();
  void addBird(float x, float y, float targetX, float targetY);
  void sway(const eng::DisplayPtr& fern);
  void drift(const eng::DisplayPtr& glow, float startX);
  void openHint();
  bool openTrap();
  void placeTalk();
  void flyToPerch(const std::shared_ptr<PerchedBird>& bird, const Perches::Perch& perch);
};

}  // namespace tiptoe::scenes
