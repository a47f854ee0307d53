#pragma once
// The walking behaviour every companion animal shares (lizard, rat, racoon; the elephant through
// Base/Animal/Controller.h): a dynamic body that walks under impulses, jumps, stands on one-way
// platforms like the hero (Base/OneWayPlatform.h, with the animal's own foot offset) and obeys
// the routed keys ("key2") while it has them.
//
// An animal module builds its pictures, calls makeBody, sets hh and impulse, calls attach and
// then sets speed and objectName. Its own frame work (the pictures) goes in updatePictures,
// which the movement step calls after moving; its own clean-up in finalizeAnimal.
//
// Updating: by the scene's frame loop (the default), or by itself on every frame (auto mode,
// which does not stop for the app-wide pause and does not take the keys until enableKeyInput).
// Removing the animal from the display ends it: its listeners go, and every member called
// afterwards does nothing.
#include <functional>
#include <optional>
#include <string>

#include "core/Engine.h"
#include "physics/Body.h"
#include "sources/characters/Base/Character.h"
#include "sources/characters/Base/Direction.h"
#include "sources/characters/Base/HeldArrows.h"

namespace eng {
struct CollisionEvent;
}

namespace tiptoe {

class Animal : public Character {
 public:
  static constexpr float kJumpSpeed = 330;
  static constexpr float kBrakeDamping = 20;
  static constexpr float kAirImpulseShare = 1.0f / 6;
  // The animals pass through the hero, each other and the other walking characters.
  static constexpr uint16_t kCategory = 32, kMask = 65365;

  enum class Updating { ByScene, Auto };

  ~Animal() override;

  // --- Character ---
  const std::string& objectName() const override { return objectName_; }
  bool busy() const override { return busy_; }
  bool onGround() const override { return onGround_; }
  bool keysEnabled() const override { return keysEnabled_; }
  void enableKeyInput() override;
  void disableKeyInput() override;
  // One frame of movement, then the pictures.
  void update(const FrameEvent& frame) override;

  // --- movement ---
  virtual void go(Direction direction);
  void stop();
  // Leaves the ground upward; each animal has its own speed (and picture).
  virtual void jump();

  // --- state ---
  Direction direction() const { return direction_; }
  int floorID() const { return floorID_; }
  float speed() const { return speed_; }
  float impulse() const { return impulse_; }
  float hh() const { return hh_; }
  std::optional<float> baseScale() const { return baseScale_; }
  bool automatic() const { return automatic_; }
  bool finalized() const { return finalized_; }
  bool leftHeld() const { return arrows_.left(); }
  bool rightHeld() const { return arrows_.right(); }
  const eng::Body& body() const { return body_; }
  // Objects acting on the animal hold it busy.
  void setBusy(bool on) { busy_ = on; }
  bool gone() const { return finalized_ || removed(); }

  // Landing hook, called on every landing while the animal lives.
  std::function<void()> onGroundCallback;
  // Called with "ended" when the animal leaves its platform.
  std::function<void(const std::string& phase)> floorCollision;

  // The physics listeners (public for tests that drive contacts by hand).
  bool preCollision(eng::CollisionEvent& event);
  bool collision(eng::CollisionEvent& event);
  void keyListener(const eng::Event& event);

 protected:
  Animal() = default;

  // A dynamic box of half sizes (hw, hh) centred at (cx, cy) of the animal's origin.
  void makeBody(float halfW, float halfH, float cx = 0, float cy = 0);
  // Attaches the behaviour: reads hh once, registers the listeners and takes the keys (unless
  // `takeKeys` is false or the animal updates itself).
  void attach(Updating updating = Updating::ByScene, bool takeKeys = true);
  // The shared jump at a given upward speed; refused once removed or while busy.
  void jumpAt(float upwardSpeed);
  // The turn itself (the first turn records baseScale); `checkRemoved` off for the racoon's.
  void turn(Direction direction, bool checkRemoved = true);

  virtual void updatePictures(const FrameEvent&) {}
  virtual void finalizeAnimal() {}

  void setSpeed(float s) { speed_ = s; }
  void setImpulse(float i) { impulse_ = i; }
  void setFootOffset(float h) { footOffset_ = h; }
  void setObjectName(std::string n) { objectName_ = std::move(n); }
  void setAutomatic(bool on) { automatic_ = on; }
  eng::Body& mutableBody() { return body_; }

 private:
  void finalize();
  void enterFrame(double nowMs);

  std::string objectName_;
  Direction direction_ = Direction::None;
  bool onGround_ = false;
  int floorID_ = -1;
  float speed_ = 0, impulse_ = 0;
  float footOffset_ = 0;  // as the module sets it
  float hh_ = 0;          // read when the behaviour is attached
  bool busy_ = false;
  bool keysEnabled_ = false;
  HeldArrows arrows_;
  std::optional<float> baseScale_;
  bool automatic_ = false;
  bool finalized_ = false;
  eng::Body body_;
  eng::EventBus::Id keyListener_ = 0, frameListener_ = 0;
  std::optional<double> lastFrameTime_;
};

}  // namespace tiptoe
