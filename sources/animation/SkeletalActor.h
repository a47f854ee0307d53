#pragma once
// The common shape of the skeletal actors: an animated figure without body or item whose only
// behaviour is to play named animations of one skeleton. The actor is a display group whose
// only child is its skeleton's group; `state` is the skeleton's animation state, on which
// callers play animations on track 0.
//
// The update mixin drives it: every frame (not while paused) update(dt) poses the skeleton
// from the state, draws it and advances the state. An actor that never ran an update shows
// nothing; one whose update stops keeps its last pose. Actors gate the plain update by their
// own flags.
//
// Timers an actor starts through after() are tracked timers (the pause panel pauses them, a
// flush cancels them) that also end with the actor: removing the actor cancels every one still
// pending, as well as every tween on it, so nothing calls into a removed figure.
#include <functional>
#include <memory>
#include <vector>

#include "anim/Timers.h"
#include "render/Factories.h"
#include "sources/base/UpdateController.h"

namespace eng {
class AnimationState;
class Skeleton;
}  // namespace eng

namespace tiptoe::animation {

// What an actor loads: atlas and skeleton file in one folder, the load offset, the skeleton
// scale applied when the file is read, and the animation looping from the start.
struct ActorFiles {
  const char* atlas;
  const char* skeleton;
  const char* folder;
  float loadX, loadY;
  float skeletonScale;
  const char* startAnimation;
};

class SkeletalActor : public eng::Group, public UpdateController {
 public:
  std::shared_ptr<eng::Skeleton> skeleton;
  std::shared_ptr<eng::AnimationState> state;

  // The plain update; actors with a flag override it to gate plainUpdate.
  void update(double seconds) override { plainUpdate(seconds); }
  // Pose from the state, draw, advance by dt.
  void plainUpdate(double seconds);
  // Poses and draws without advancing.
  void draw();

  // A tracked timer that ends with the actor; the action runs only while the actor is there.
  eng::Timer after(double ms, std::function<void()> action);
  // Timers started through after() that have not run yet.
  size_t pendingTimers() const;

 protected:
  // Loads the files into the group; the controller's work (implement) comes after.
  void load(const ActorFiles& files);
  // The front's last steps: the mixin started, placed at (x, y), inserted into parent when
  // given, scaled uniformly.
  void place(eng::ParentRef parent, float x, float y, float scale);

 private:
  void endTimers();
  std::vector<eng::Timer> timers_;
  bool timersWatched_ = false;
};

}  // namespace tiptoe::animation
