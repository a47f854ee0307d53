#pragma once
// What the noisy obstacles of the sneaking rooms share (the hanging object, the large pot and
// the swinging object): a clock of their own, a sound with its noise when something hits
// them, and a short mute after each sound so that one knock is heard once. None offers an
// item: they are touched, not used.
#include <memory>
#include <string>

#include "audio/Audio.h"
#include "physics/Physics.h"
#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class ClinkingObstacle : public WorldObject {
 public:
  static constexpr const char* kKnockSound = "sounds/DropKey.wav";
  static constexpr const char* kClinkSound = "sounds/SwitchMetal.wav";
  static constexpr double kMuteSeconds = 0.2;  // of the object's own clock
  static constexpr int kHangingMask = 61407;   // passes characters and their ledges

  void update(double seconds) override;

  double time() const { return time_; }
  bool soundDisabled() const { return soundDisabled_; }
  eng::ImagePtr picture;
  eng::Body body;

 protected:
  explicit ClinkingObstacle(double clockRate) : clockRate_(clockRate) {}
  // Sends the noise and plays the sound (when given), then mutes; nothing while muted. True
  // when heard.
  bool knock(double noise, const eng::AudioHandle* sound);
  // Starts listening to the body's contacts ("began" only reaches `touched`).
  void listen();
  virtual void touched(eng::CollisionEvent& e) = 0;
  // Each frame after the clock has moved and before the mute is checked.
  virtual void step(double /*seconds*/) {}

 private:
  double clockRate_;
  double time_ = 0, sdTime_ = 0;
  bool soundDisabled_ = false;
};

// Hanging and swinging objects: dynamic bodies that the hero sets turning as he walks
// through, held up by a pivot at their support point.
//
// The support: left to itself such a body would fall, so init pins it to the world with a
// pivot at `support` (in the object's parent group; by default where the object hangs from,
// see each class). A scene that holds the object some other way clears `pinned` before
// init. The pivot goes with the object's body.
class SwayingObstacle : public ClinkingObstacle {
 public:
  static constexpr float kMaxSpinToPush = 100;  // degrees per second, signed
  static constexpr float kMinHeroSpeed = 10;     // horizontal, either way

  void init(CustomScene& scene) override;
  eng::Vec2 support;
  bool pinned = true;
  eng::Joint joint;

 protected:
  SwayingObstacle(double knockNoise) : ClinkingObstacle(1), knockNoise_(knockNoise) {}
  // The spin the hero's horizontal speed gives.
  virtual float spinFromHero(float heroVx) = 0;
  void touched(eng::CollisionEvent& e) override;

 private:
  double knockNoise_;
};

// The obstacles' two sounds, loaded once when the first obstacle is made.
struct ObstacleSounds {
  explicit ObstacleSounds(eng::Engine& engine);
  eng::AudioHandle knock, clink;
};

// Sends the app-wide "noise" with that volume (the shared noise meter adds it).
void makeNoise(double volume);

}  // namespace tiptoe
