#pragma once
// Pushable objects (registry key "SlideController"): a heavy thing the hero pushes left or
// right between two limits. A push first brings the hero to a fixed spot beside the object
// (the snap), then moves both at 37.5 times the object's speed factor per second until the
// player lets go or the object passes a limit; a scrape sounds and makes noise meanwhile.
//
//   auto slide = MovableObject::extend(stone, 1, 60, 250, -10, 10);
//   slide->limitCallback = [](const std::string& side) { ... };
//   // the owner's use, release and frame step forward to slide->use, release and enterFrame
//
// The behaviour holds its object and the hero weakly: once either has left the display, a
// push does nothing and a release only stops what is left.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "anim/Timers.h"
#include "audio/Audio.h"
#include "core/Display.h"
#include "core/Engine.h"

namespace tiptoe {

class Character;
class Gnome;

class MovableObject : public std::enable_shared_from_this<MovableObject> {
 public:
  static constexpr const char* kScrapeSound = "sounds/SlideBoulderShort.wav";
  static constexpr float kUnitsPerSecond = 37.5f;  // times the speed factor
  static constexpr float kLongMove = 15000;
  static constexpr double kLongMoveMs = 400000;    // over the speed factor
  static constexpr float kSnapRatio = 2.5f;        // the object covers 2.5 gaps while the hero covers 1.5
  static constexpr float kSnapHeroFactor = 0.6f;
  static constexpr double kSnapMsPerUnit = 26.6666667;
  static constexpr double kFirstScrapeNoise = 0.01, kScrapeNoise = 0.03;
  static constexpr double kScrapeEveryMs = 900;

  enum class Moving { None, Left, Right };

  static std::shared_ptr<MovableObject> extend(const eng::DisplayPtr& object, float speed, float minX, float maxX,
                                               std::optional<float> leftSnap = std::nullopt,
                                               std::optional<float> rightSnap = std::nullopt);

  // Starts a push away from the hero's side; always false, so the item stays enabled.
  bool use(const std::string& userName = "gnome", const std::shared_ptr<Character>& user = nullptr);
  // Ends a push. Without one running it does nothing at all.
  void release();
  // Brings the hero to the snap spot of `side` ("left": the hero left of the object), then runs
  // `then`.
  void moveToSnap(const std::string& side, std::function<void()> then);
  void playSfx();
  void stopSfx();
  // The frame step, called by the owner every frame: the limit checks and the hooks.
  void enterFrame(double seconds);

  // --- set by extend ---
  float speed = 1;
  float minX = 0, maxX = 0;
  std::optional<float> leftSnap, rightSnap;
  Moving moving = Moving::None;
  eng::Timer soundTimer;

  // --- set by the owner ---
  std::function<void()> useCallback;                       // after a push started
  std::function<void(const std::string& side)> limitCallback;  // a moving object passed that limit
  std::function<void()> moveCallback;                      // each frame while moving
  std::function<void(double seconds)> update;              // each frame
  bool useOffset = false;  // the reference x adds the item's offsetX
  // The interactive item's offsetX and disabled flag, as the owner's item has them.
  std::function<float()> itemOffsetX;
  std::function<bool()> itemDisabled;

  eng::DisplayPtr object() const;

 private:
  MovableObject() = default;
  std::shared_ptr<Gnome> hero() const;
  void startLongPush(float direction);
  eng::DisplayWeak object_;
};

// The scrape sound, loaded once when the module is first used.
struct SlideSounds {
  explicit SlideSounds(eng::Engine& engine);
  eng::AudioHandle scrape;
};

}  // namespace tiptoe
