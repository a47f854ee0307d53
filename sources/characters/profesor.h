#pragma once
// The professor figure: the animated professor who catches the hero (the caught overlay walks
// him in from the right) and who walks into the finale. A plain skeleton figure: no body, no
// item, no movement of its own.
//
// The skeleton steps at a fixed 0.025 s, at most once a frame: each frame after the first adds
// the time since the previous one to deltaToRender and, once that exceeds 0.025 s, takes one
// step off it. While paused the steps are counted off but advance nothing, so no time is made
// up after a pause. Below 40 frames a second the figure runs slow; that is accepted.
//
// The figure listens for the app-wide "pause" and "resume" itself; removing it drops its frame
// and pause listeners.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Display.h"
#include "core/Engine.h"

namespace eng {
class AnimationState;
class Atlas;
class Bone;
class Skeleton;
}  // namespace eng

namespace tiptoe {

class Profesor : public eng::Group {
 public:
  static constexpr float kStep = 0.025f;
  static constexpr float kMaxStartPhase = 1.5f;
  static constexpr const char* kIdle = "idle1";
  static constexpr const char* kPush = "idle-push-the-button";

  // Builds the figure at (x, y) at that scale, looping "idle1" from a random phase (0 to
  // 1.5 s in). The caller inserts it into a group. Throws eng::SkeletalError when the
  // skeleton files cannot be read.
  static std::shared_ptr<Profesor> create(float x, float y, float scale);

  std::shared_ptr<eng::AnimationState> state;
  std::shared_ptr<eng::Skeleton> skeleton;
  eng::Bone* head = nullptr;  // bone "glowa"
  float deltaToRender = 0;
  std::optional<double> lastTime;  // ms of the previous frame
  bool paused = false;
  // Called without arguments when "idle-push-the-button" ends.
  std::function<void()> pushComplete;

  // Poses the skeleton from the state and advances the state by dt, unless paused.
  void update(float dt);
  // Plays "idle-push-the-button" once.
  void button();
  void pause() { paused = true; }
  void resume() { paused = false; }
  // The frame listener's work, with the frame's time stamp.
  void enterFrame(double nowMs);

 private:
  void listen();
  std::vector<uint64_t> listeners_;
};

// The professor module: the atlas page picture, preloaded when the module is first used (with
// the first scene that can show the caught overlay) and kept for the whole run, so a figure
// shows later without a loading pause. The files' folder can be pointed elsewhere (tests).
class ProfesorModule {
 public:
  explicit ProfesorModule(eng::Engine& engine);

  static constexpr const char* kFolder = "images/profesor/";
  static constexpr const char* kAtlas = "quillmere-profesor.atlas";
  static constexpr const char* kSkeleton = "quillmere-profesor.json";
  static constexpr const char* kPage = "quillmere-profesor.png";

  // Loads the page picture from `folder` (ending with "/") and forgets the atlas read so far.
  void useFolder(const std::string& folder);
  const std::string& folder() const { return folder_; }
  eng::TexturePtr page() const { return page_; }
  // The atlas, read once with the preloaded page. Throws eng::SkeletalError.
  std::shared_ptr<eng::Atlas> atlas();

 private:
  std::string folder_;
  eng::TexturePtr page_;
  std::shared_ptr<eng::Atlas> atlas_;
};

inline ProfesorModule& profesorModule() { return eng::Engine::current().service<ProfesorModule>(); }

}  // namespace tiptoe
