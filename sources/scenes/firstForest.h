#pragma once
// Level 1, first half (scene "sources/scenes/firstForest"): the night forest where the hero
// arrives, the parrot's long opening talk, the four tutorial hints (walk, jump, push, pick up),
// the log to climb over and the stone that pins the stick. Pushing the stone off the stick
// frees it; taking it opens the way right, into foxForest.
#include <memory>

#include "render/Factories.h"
#include "sources/scenes/forest/ForestStage.h"
#include "sources/scenes/level/LevelScene.h"

namespace tiptoe {
class UseSpot;
class Stone;
class Platform;
}  // namespace tiptoe

namespace tiptoe::scenes {

class firstForest : public LevelScene {
 public:
  static constexpr float kEntryX = -350, kEntryY = 110, kWalkInX = -100, kBackX = 219;
  static constexpr float kPinLow = 97, kPinHigh = 177;  // the stick is pinned while the stone is in between
  static constexpr const char* kStickItem = "patyk";
  static constexpr const char* kStickIcon = "images/UI/INV/kijek.png";
  static constexpr const char* kDropSound = "sounds/DropMetal.wav";
  static constexpr const char* kPinned = "unavailable";

  firstForest();

  void onCreate(eng::SceneEvent& e) override;
  void willShow(eng::SceneEvent& e) override;
  void didShow(eng::SceneEvent& e) override;
  void didHide(eng::SceneEvent& e) override;
  void onDestroy(eng::SceneEvent& e) override;
  void update(const FrameEvent& frame) override;

  // The stone's moves decide whether the stick is pinned.
  void stoneMoved();
  bool stickPinned() const;

  ForestStage stage;
  eng::ImagePtr log;
  std::shared_ptr<UseSpot> stick;
  std::shared_ptr<Stone> stone;
  eng::CirclePtr logBlock;
  std::shared_ptr<Platform> logTop;

 private:
  void buildObjects();
  void takeStick();
  void entryTalk();
};

}  // namespace tiptoe::scenes
