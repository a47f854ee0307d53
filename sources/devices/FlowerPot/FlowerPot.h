#pragma once
// A pushable flower pot on a ledge (level 3's window sill). The hero pushes it along its
// track; pushed past either end, or knocked down by the scene, it topples 140 units down,
// shatters into a spray of soil and leaf bits and makes the loudest noise there is.
//
//   auto pot = FlowerPot::create(objects, cx - 167, cy - 7.5f, s);
//   scene.addObject(pot);                          // init: body and push item
//   pot->collisionCallback = [] { ... };           // runs before the pot goes
//   pot->fallDown();                               // the scene knocks it off (turns clockwise)
#include <functional>
#include <memory>
#include <string>

#include "audio/Audio.h"
#include "render/Factories.h"
#include "sources/base/PushableObject.h"

namespace tiptoe {

class FlowerPot : public PushableObject {
 public:
  static constexpr const char* kPicture = "images/new_scene4/doniczka.png";
  static constexpr const char* kShatterSound = "sounds/GlassBrickExploding.wav";
  static constexpr float kSpeed = 1, kLeftLimit = 40, kRightLimit = 115, kLeftSnap = -30, kRightSnap = 30;
  static constexpr float kHalfWidth = 12, kHalfHeight = 13, kBodyRaise = 4;
  static constexpr float kRadius = 40, kOffsetY = -20;
  static constexpr float kDrop = 140, kTurn = 205;
  static constexpr double kFallMs = 450, kDebrisDelayMs = 100, kDebrisFadeMs = 500;
  static constexpr int kDebrisBits = 31;
  static constexpr double kNoise = 1;

  static std::shared_ptr<FlowerPot> create(eng::ParentRef parent, float x, float y, float scale);

  void init(CustomScene& scene) override;
  // Topples the pot: "left" turns it anticlockwise, anything else (or nothing) clockwise.
  // Only the first call does anything.
  void fallDown(const std::string& side = "");
  // The shatter at the end of the fall: the hook, the sound, the noise, the debris, removal.
  void groundCollision();

  std::function<void()> collisionCallback;  // the pot has hit the ground

  float startX() const { return x0_; }
  float startY() const { return y0_; }
  bool falling() const { return falling_; }
  eng::ImagePtr picture;
  eng::Body body;

 private:
  static void debrisBurst(const std::weak_ptr<eng::Group>& parent, float px, float py);
  float x0_ = 0, y0_ = 0;
  bool falling_ = false;
  std::weak_ptr<CustomScene> scene_;
};

// The shatter sound, loaded once when the module is first used.
struct FlowerPotSounds {
  explicit FlowerPotSounds(eng::Engine& engine);
  eng::AudioHandle shatter;
};

}  // namespace tiptoe
