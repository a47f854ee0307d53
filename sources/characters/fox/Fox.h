#pragma once
// The fox of the first level (module sources/characters/fox): asleep under the branch until the
// hero frees it, then awake with its "happy" jump and, asked to, walking off to the left.
//
// Two skeletons, one shown at a time: the sleeper ("idle-sleep3", looping) and the runner
// ("happy" and "jump" once, "walk" looping). Only the shown one is posed and advanced, at most
// once every 25 ms, on the fox's own frame step; paused time is not made up afterwards.
//
//   auto fox = Fox::create(gameplay, 100, 0.35f * H, 0.3f);   // asleep
//   fox->run();                                              // awake, "happy"
//   fox->go([] { ... });   // walks to x -400 in 4 s, removes itself, then calls back
//
// The walk-off runs on the scene's clock when a scene is given, so it pauses with the scene and
// goes with it (then the callback never runs). Missing skeleton files leave that look empty.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "anim/Tween.h"
#include "core/Display.h"
#include "core/Engine.h"
#include "render/Factories.h"

namespace eng {
class Skeleton;
class AnimationState;
}  // namespace eng

namespace tiptoe {

class SceneClock;

class Fox : public eng::Group {
 public:
  static constexpr const char* kFolder = "images/fox/";
  static constexpr const char* kSleeperAtlas = "lis-spiacy.atlas";
  static constexpr const char* kSleeperSkeleton = "lis-spiacy.json";
  static constexpr const char* kRunnerAtlas = "lisek-biegajacy.atlas";
  static constexpr const char* kRunnerSkeleton = "lisek-biegajacy.json";
  static constexpr float kSleeperX = -20, kRunnerX = -35;
  static constexpr double kStepSeconds = 0.025;
  static constexpr float kLeaveX = -400;
  static constexpr double kLeaveMs = 4000;

  enum class State { idle, run };

  static std::shared_ptr<Fox> create(eng::ParentRef parent, float x, float y, float scale = 1,
                                     SceneClock* clock = nullptr);
  ~Fox() override;

  void run();
  void happy();
  void jump();
  // Walks to x -400 (parent space) in 4 s; at the end the fox removes itself, then calls back.
  void go(std::function<void()> callback = {});
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }

  // One frame at engine time `nowMs` (the fox's frame listener calls it).
  void step(double nowMs);

  const std::string objectName = "fox";
  State state() const { return state_; }
  bool paused() const { return paused_; }
  bool leaving() const { return leaving_; }
  // The runner's current animation on track 0 ("" when it has none).
  std::string runnerAnimation() const;
  std::string sleeperAnimation() const;
  const std::shared_ptr<eng::Skeleton>& sleeper() const { return sleeper_; }
  const std::shared_ptr<eng::Skeleton>& runner() const { return runner_; }

 private:
  void load(bool sleeper, float scale);
  void listen();
  void finalize();

  State state_ = State::idle;
  bool paused_ = false;
  bool leaving_ = false;
  std::optional<double> lastEvent_;
  std::shared_ptr<eng::Skeleton> sleeper_, runner_;
  std::shared_ptr<eng::AnimationState> sleeperState_, runnerState_;
  SceneClock* clock_ = nullptr;
  eng::Tween leave_;
  uint64_t frameListener_ = 0, pauseListener_ = 0, resumeListener_ = 0;
  bool finalized_ = false;
};

}  // namespace tiptoe
