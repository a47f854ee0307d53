#pragma once
// The cat locked in the cloakroom's cage: a skeletal figure that idles, plays its walk while the
// scene carries it off (run) or while it walks to a point itself (goTo), and jumps (stop).
//
// The skeleton steps at a fixed 0.025 s, at most once a frame; time left over waits for the
// next frame, so below 40 frames a second the animation falls behind and catches up later.
// The cat listens for the app-wide "pause" and "resume" itself: while paused it neither
// animates nor walks, and it goes on without a jump. Removing it drops its listeners and
// stops its tweens.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Display.h"
#include "core/Engine.h"
#include "render/Factories.h"

namespace eng {
class AnimationState;
class Skeleton;
}  // namespace eng

namespace tiptoe {

// Where the cats' skeleton files are read from (tests point it elsewhere).
struct CatFiles {
  explicit CatFiles(eng::Engine&) {}
  std::string folder = "images/cat/";
};
inline CatFiles& catFiles() { return eng::Engine::current().service<CatFiles>(); }

class Cat : public eng::Group {
 public:
  static constexpr const char* kAtlas = "quillmere-kotek.atlas";
  static constexpr const char* kSkeleton = "quillmere-kotek.json";
  static constexpr float kStep = 0.025f;
  static constexpr float kSpeed = 100;

  // The cat at (x, y), inserted into parent when one is given. Variant 2 sits its skeleton at
  // (-31, 0) in the group. Throws eng::SkeletalError when the skeleton files cannot be read.
  static std::shared_ptr<Cat> create(eng::ParentRef parent, float x, float y, float scale = 1, int variant = 1);

  std::shared_ptr<eng::Skeleton> skeleton;
  std::shared_ptr<eng::AnimationState> state;
  std::string objectName = "cat";
  float speed = kSpeed;
  float deltaToRender = 0;
  bool autoMove = false;
  float targetX = 0;
  std::string direction = "left";
  std::function<void()> autoCallback;
  bool paused = false;
  std::optional<double> lastTime;  // ms of the previous frame

  // "walk" looping; the cat stays where it is (the caller moves it).
  virtual void run();
  // Walks to x at `speed`, facing the way it goes, and calls back once on arrival.
  virtual void goTo(float x, std::function<void()> callback);
  // "idle" looping; the walk and its callback are dropped.
  virtual void stopAuto();
  // "jump" once; a walk under way goes on.
  virtual void stop();
  void pause() { paused = true; }
  void resume() { paused = false; }

  // The frame listener's work, with the frame's time stamp in ms.
  void enterFrame(double nowMs);

 protected:
  // Plays one of "idle", "walk", "jump".
  virtual void setAnimation(const std::string& name);
  // One step of the skeleton's animation.
  virtual void advanceAnimation(float dt);
  void walkTo(float x, float atSpeed, std::function<void()> callback);
  void listen();
  static void step(eng::Skeleton& skeleton, eng::AnimationState& state, float dt);

 private:
  std::vector<uint64_t> listeners_;
};

}  // namespace tiptoe
