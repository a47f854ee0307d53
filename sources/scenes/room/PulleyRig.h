#pragma once
// The pulley rig of the bird-cage room: the cage hangs from a pulley whose other rope ends in
// an invisible chain end above the table; eight loose links dangle from the chain end, and two
// chain pictures run from the cage and from the chain end up to the pulley line, where the
// chain layer's mask cuts them off.
//
// The chain end is static until the nail is pulled (release); then the heavier cage sinks and
// pulls it up. With the weight hung on it (hangWeight) and its damping raised, the cage comes
// down slowly; without, it falls fast. The cage's first contact of any kind reports its
// downward speed once (onLanding); above kHardLanding it is a hard landing.
//
//   rig.build(scene, stage);   // onCreate, after the stage
//   rig.update();              // every frame: the two chain pictures
#include <functional>
#include <memory>
#include <vector>

#include "physics/Joint.h"
#include "render/Factories.h"

namespace tiptoe {

class CustomScene;
class UseSpot;
class RoomStage;

// Content units per second of downward speed above which the cage lands hard.
inline constexpr float kHardLanding = 200;
inline bool isHardLanding(float downwardSpeed) { return downwardSpeed > kHardLanding; }

class PulleyRig {
 public:
  static constexpr float kDockDx = 60, kDockDy = 0;
  static constexpr float kCageDx = -20, kCageDy = -90;
  static constexpr float kPulleyDy = -192, kCagePulleyDx = -30;
  static constexpr float kRatio = 0.75f;
  static constexpr int kLinks = 8;
  static constexpr float kChainReach = 200;  // a chain picture's centre from its lower end
  static constexpr float kReleasedDamping = 40;
  static constexpr const char* kCageFront = "images/new_scene4/przod_klatki.png";
  static constexpr const char* kCageDoor = "images/new_scene4/drzwiczki_klatki.png";
  static constexpr const char* kPadlock = "images/new_scene4/klodka.png";
  static constexpr const char* kLink = "images/ogniwo2.png";
  static constexpr const char* kChain = "images/chain.png";
  static constexpr const char* kChainMask = "images/chain_mask.png";
  static constexpr const char* kHungWeight = "images/new_scene4/odwaznik2.png";
  static constexpr const char* kCageName = "birdCage";

  void build(CustomScene& scene, RoomStage& stage);
  void update();

  // The weight on the chain end: its picture with a body pinned there, the chain end damped.
  void hangWeight(CustomScene& scene);
  // The chain end goes dynamic: the cage sinks.
  void release();
  bool released() const { return released_; }
  bool weighted() const { return weight != nullptr; }
  bool landed() const { return landed_; }

  // Called once, on the cage's first contact, with its downward speed (content units/s).
  std::function<void(float downwardSpeed)> onLanding;

  std::shared_ptr<UseSpot> chainDock, cage;
  eng::ImagePtr cageFront, birdCageDoor, padlock;
  eng::ImagePtr leftChain, rightChain, weight;
  std::vector<eng::ImagePtr> links;
  eng::Joint pulley;

 private:
  void buildDock(CustomScene& scene, RoomStage& stage);
  void buildCage(CustomScene& scene, RoomStage& stage);
  void buildLinks(CustomScene& scene, RoomStage& stage);
  void cageContact(float downwardSpeed);

  eng::GroupPtr chainGroup_;
  float cx_ = 0, cy_ = 0;
  bool released_ = false, landed_ = false;
};

}  // namespace tiptoe
