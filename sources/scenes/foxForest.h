#pragma once
// Level 1, second half (scene "sources/scenes/foxForest"): the fox asleep under a low branch.
// The hero arrives from the left, the parrot and the fox talk, the hint bar asks for an item;
// the stick on the branch bends it, the fox wakes, talks and walks off, the parrot has a last
// word and the hero walks on: level 1 is complete and the summary panel leads on to level 2.
#include <memory>

#include "sources/scenes/forest/ForestStage.h"
#include "sources/scenes/level/LevelScene.h"

namespace tiptoe {
class Fox;
class UseSpot;
}  // namespace tiptoe

namespace tiptoe::scenes {

class foxForest : public LevelScene {
 public:
  static constexpr int kLevel = 1;
  static constexpr float kEntryX = -350, kEntryY = 110, kWalkInX = 0, kReturnX = -219;
  static constexpr float kBranchWalk1 = 142, kBranchWalk2 = 138, kLeaveToX = 350;
  static constexpr float kBendDegrees = 7;
  static constexpr double kBendMs = 2000, kSpringDelayMs = 2000, kSpringMs = 200;
  static constexpr double kSummaryDelayMs = 500;

  foxForest();

  void onCreate(eng::SceneEvent& e) override;
  void willShow(eng::SceneEvent& e) override;
  void didShow(eng::SceneEvent& e) override;
  void didHide(eng::SceneEvent& e) override;
  void onDestroy(eng::SceneEvent& e) override;
  void update(const FrameEvent& frame) override;

  ForestStage stage;
  std::shared_ptr<Fox> fox;
  std::shared_ptr<UseSpot> branch;

 private:
  bool useBranch();
  void bendBranch();
  void foxAwake();
  void entryTalk();
  void foxTalk();
  void parrotTalk();
};

}  // namespace tiptoe::scenes
