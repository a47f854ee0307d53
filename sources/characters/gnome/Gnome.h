#pragma once
// The hero: the gnome the player steers (module sources/characters/gnome).
//
// An invisible dynamic body (a 28 by 70 box centred on the hero's x and y, feet at y + 35) that
// walks and jumps under impulses and velocities, drawn by five skeletal views that live beside
// it in its parent group: side (walking, jumping, pushing, caught), back (working, climbing),
// front (thinking), front2 (noticing) and happy. One view shows at a time. It stands on
// one-way platforms (OneWayPlatform.h): the contract is tested in its pre-collision listener.
//
// There is one hero at a time, in sharedData().gnome; a scene makes it when the field is empty
// and calls update every frame. Removing it from the display ends it for good: every member
// called afterwards does nothing, and its views are parked for the next hero.
//
// The members are split by job: Gnome.cpp (creation, removal, views), GnomeMovement.cpp (frame
// step, walking, jumping, pushing), GnomePlatforms.cpp (landing and leaving platforms,
// footsteps), GnomeInput.cpp (keys, the automatic walk), GnomePoses.cpp (busy poses),
// GnomeClimbing.cpp (climbing, gripping, sliding).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "anim/Timers.h"
#include "anim/Tween.h"
#include "physics/Body.h"
#include "physics/Contact.h"
#include "sources/characters/Base/Character.h"
#include "sources/characters/Base/Direction.h"
#include "sources/characters/Base/HeldArrows.h"
#include "sources/characters/Base/Thinker.h"
#include "sources/characters/Base/Worker.h"
#include "sources/characters/gnome/GnomeView.h"
#include "sources/other/gotcha/CatchableHero.h"
#include "sources/ui/NewDialog/Hero.h"

namespace tiptoe {

class Gnome final : public Character, public ConversationHero, public Thinker, public Worker, public CatchableHero {
 public:
  // --- constants ---
  static constexpr float kWidth = 28, kHeight = 70;
  static constexpr float kFeet = 35;            // feet below the body's centre
  static constexpr float kViewRootOffset = -10;  // skeleton root above the centre
  static constexpr float kSpeed = 140;
  static constexpr float kGroundImpulse = 1.5f, kAirImpulse = 0.25f;
  static constexpr float kBrakeDamping = 40;
  static constexpr float kLeaveGroundSpeed = 25;  // falling faster than this is not standing
  static constexpr float kJumpSpeed = 375;
  static constexpr double kTakeOffMs = 67;
  static constexpr float kStandingJump = 30;  // at or below this |vx| a jump is from a standing start
  static constexpr float kPushRate = 37.5f;  // content units per second per push factor
  static constexpr float kLandingNoise = 0.05f;
  static constexpr float kClockRate = 1.6f, kJumpClockRate = 1.1f;
  static constexpr uint16_t kCategory = 32, kMask = 65525;
  static constexpr double kWorkNoiseMs = 500;
  static constexpr int kWorkNoisePulses = 4;
  static constexpr double kWorkNoise = 0.02;
  static constexpr double kThinkPoseMs = 750;
  static constexpr double kSlideStopNoise = 0.25;
  static constexpr float kLeapVx = 70, kLeapVy = -120;

  // Builds a new hero (views from the cache when there are any). The caller stores it in
  // sharedData().gnome, inserts it into its world layer, places it and updates it every frame.
  static std::shared_ptr<Gnome> create();

  // --- Character ---
  const std::string& objectName() const override { return objectName_; }
  bool busy() const override { return busy_; }
  bool onGround() const override { return onGround_; }
  bool keysEnabled() const override { return keysEnabled_; }
  void enableKeyInput() override;
  void disableKeyInput() override;  // Character and CatchableHero
  void update(const FrameEvent& frame) override;

  // --- movement ---
  void go(Direction direction);
  void stop() override;
  void jump(float takeOffSpeed = kJumpSpeed);
  void fallDownPlatform();
  void fallDown();
  // Moved along by a pushed object at kPushRate times factor.
  void push(Direction direction, float factor = 1, bool keepAnimation = false);
  void cancelPush() override;
  // The side view's track 0; `animation()` records the name. Null when the file lacks it.
  eng::TrackEntryPtr setAnimationByName(const std::string& name, bool loop);
  eng::TrackEntryPtr addAnimationByName(const std::string& name, bool loop, float delay);

  // --- platforms and footsteps ---
  bool preCollision(eng::CollisionEvent& event);
  bool collision(eng::CollisionEvent& event);
  void skeltaEvent(const eng::SkeletonEvent& event);

  // --- scripted movement ---
  void goTo(float targetX, std::function<void()> callback = {}) override;
  void climb(float x, float targetY, double timeMs, std::function<void()> callback);
  void climb2(float x, float y, double timeMs, std::function<void()> callback);
  void endClimb(float vx, float vy) override;
  void grip(std::function<void()> callback = {});
  void endGrip() override;
  void slide(float targetX, float speed);
  void cancelSlide();
  void pickUp(const eng::DisplayPtr& object);
  void setPosition(float px, float py);
  void lookAt(float contentX, float contentY);

  // --- poses ---
  void doSth(std::function<void()> callback = {}, double timeMs = 2000) override;
  Worker* worker() override { return this; }
  ConversationHero* busyPose() override { return this; }
  // Busy until stopDoinSth: the back view "doing", or (keepSideView) the side view standing.
  void doSthFE(bool keepSideView) override;
  void doSthFE() { doSthFE(false); }
  void doSthFE2();
  void stopDoinSth() override;
  // Busy in the front view for `ms` of unpaused time.
  void think(double ms = kThinkPoseMs) override;
  Thinker* thinker() override { return this; }
  void stopThinking();
  // The thinking pose with a thought bubble: the item's picture, or the empty question mark.
  void dontKnow(const std::optional<std::string>& itemPicture = std::nullopt) override;
  void happyFE();
  void stopHappy();
  void noticeFE();
  void stopNotice();
  void enableGotcha() override;
  void makeBlack();
  void disableInput() { setBusy(true); }
  void enableInput() { setBusy(false); }
  // The caught sequence holds the hero busy directly.
  void setBusy(bool on) override { busy_ = on; }
  // The caught pose freezes the body where it is.
  void makeBodyStatic() override;

  // --- views ---
  void insertSkeleton() override;
  void toFrontSkeleton();
  void showLizard() {}
  void hideLizard() {}
  const std::shared_ptr<eng::Skeleton>& skeleton() const { return view(GnomeViewId::Side).skeleton(); }
  eng::DisplayPtr skeletonGroup() override;
  eng::DisplayPtr heroDisplay() override { return shared_from_this(); }
  GnomeView& view(GnomeViewId id) const { return *views_[static_cast<int>(id)]; }
  GnomeViewId shownView() const { return shown_; }

  // --- state, read by others ---
  Direction direction() const { return direction_; }
  float speed() const { return speed_; }
  int floorID() const { return floorID_; }
  const std::string& animation() const { return animation_; }
  bool automatic() const { return automatic_; }
  bool jumping() const { return jumping_; }
  bool fallen() const { return fallen_; }
  bool pushing() const override { return pushing_; }
  float pushSpeed() const { return pushSpeed_; }
  bool gotchaEffect() const { return gotchaEffect_; }
  bool climbing() const override { return climbing_; }
  bool hanging() const { return hanging_; }
  bool gripping() const override { return gripping_; }
  bool isSliding() const { return isSliding_; }
  bool isPosing() const { return isPosing_; }
  float facing() const { return xScale; }
  float targetHeadAngle() const { return targetHeadAngle_; }
  const eng::Body& body() const { return body_; }
  // Gone from the display: every member is a no-op from then on.
  bool gone() const { return removed() || finalized_; }

 private:
  Gnome() = default;
  void build();
  void finalize();
  void showView(GnomeViewId id);
  void face(Direction d);
  void drive(const eng::Vec2& velocity);
  void chooseWalkOrStand();
  void advanceViews(double delta);
  void placeCarried();
  void checkArrival();
  void onKey(const eng::Event& event);
  void land(eng::DisplayObject& platform, int platformId, std::function<void(eng::DisplayObject&)>& onLanding);

  std::string objectName_ = "gnome";
  std::shared_ptr<GnomeView> views_[kGnomeViewCount];
  GnomeViewId shown_ = GnomeViewId::Side;
  eng::Body body_;
  eng::EventBus::Id keyListener_ = 0;

  float speed_ = kSpeed;
  Direction direction_ = Direction::None;
  bool onGround_ = false;
  int floorID_ = -1;
  int dropThroughID_ = -1;  // the platform fallDownPlatform leaves, passed until clear of it
  std::string animation_ = "stand";
  bool automatic_ = false;
  float autoTargetX_ = 0;
  std::function<void()> autoCallback_;
  bool busy_ = false;
  bool jumping_ = false;
  eng::Timer jumpTimer_;
  bool fallen_ = false;
  bool pushing_ = false;
  float pushSpeed_ = 0;
  bool gotchaEffect_ = false;
  bool climbing_ = false, hanging_ = false, gripping_ = false;
  eng::Tween climbTransition_;
  std::function<void()> gripCallback_;
  bool keysEnabled_ = false;
  HeldArrows arrows_;
  eng::Timer doSthTimer_, doSthNoiseTimer_, thinkTimer_;
  std::weak_ptr<eng::DisplayObject> pickedObject_;
  bool isSliding_ = false, isPosing_ = false;
  float targetHeadAngle_ = 0;
  bool finalized_ = false;
};

}  // namespace tiptoe
