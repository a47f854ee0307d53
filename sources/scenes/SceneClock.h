#pragma once
// A scene's own timers and tweens. Everything made here pauses and resumes with its scene
// (also when made while the scene is paused), and goes when the scene is destroyed; the
// timers are tracked timers too, so the game-wide pause and flush still reach them.
// Timers that must run through the scene's pause say so by name (afterIgnoringPause).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "anim/Timers.h"
#include "anim/Tween.h"

namespace tiptoe {

class SceneClock {
 public:
  explicit SceneClock(std::string tag = "scene") : tag_(std::move(tag)) {}
  ~SceneClock();
  SceneClock(const SceneClock&) = delete;
  SceneClock& operator=(const SceneClock&) = delete;

  // count as for createTimer: absent once, 0 endless, n times.
  eng::Timer after(double delayMs, std::function<void()> action, std::optional<int> count = std::nullopt);
  // A plain platform timer, untouched by any pause or flush; still cancelled with the scene.
  eng::Timer afterIgnoringPause(double delayMs, std::function<void()> action);
  // A tween tagged with the scene's tag.
  eng::Tween tween(const eng::DisplayPtr& target, eng::TweenOptions options);

  void pause();
  void resume();
  // Cancels every timer and tween of the scene.
  void flush();

  bool paused() const { return paused_; }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  // Timers of the scene that have not finished.
  size_t pendingTimers() const;

 private:
  void prune();
  std::string tag_;
  std::vector<eng::Timer> timers_, unpausable_;
  bool paused_ = false;
};

}  // namespace tiptoe
