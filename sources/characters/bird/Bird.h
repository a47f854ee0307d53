#pragma once
// The caged red bird (module sources/characters/bird): an invisible sensor body named "bird"
// with two skeletons, one perching ("idle") and one flying ("flying"), of which one shows at a
// time. Its scene moves the shown skeleton's group (along with the cage, then along tweens);
// the bird only switches and advances its animations. The owner calls update every frame.
//
//   auto bird = Bird::create(0.065f, true);   // the skeleton keeps its spot in its group
//   windowGroup->insert(bird);
//   bird->update(0);                           // its skeleton joins windowGroup
//   bird->group()->x = cage->x;                // the scene moves the shown group
//   bird->start();                             // flying from here on
//
// Perching -> start -> flying (looping "frrrr") -> optionally fallDown ("wall" once). There is
// no way back to perching.
#include <memory>
#include <string>

#include "physics/Body.h"
#include "render/Shapes.h"
#include "sources/base/SkeltaAnimation.h"

namespace tiptoe {

// One of the bird's skeletons: its files in the bird's folder, its scale and its looping
// animation.
struct BirdSkeletonFiles {
  std::string atlas, skeleton, animation;
  float scale = 1;
};

// Where the bird's skeletons are read from (the game's bird unless a test says otherwise).
struct BirdFiles {
  std::string folder = "images/redBird/";
  BirdSkeletonFiles idle{"ptak-w-klatce-front-idle.atlas", "ptak-w-klatce-front-idle.json", "idle", 0.04f};
  BirdSkeletonFiles flying{"ptak-w-klatce-frrr.atlas", "ptak-w-klatce-frrr.json", "frrrr", 0.06f};
  std::string wallAnimation = "wall";  // the flying skeleton's, played once
};

class Bird : public eng::Rect {
 public:
  static constexpr const char* kIdle = "idle";
  static constexpr const char* kFlying = "flying";
  static constexpr float kWidth = 10, kHeight = 70;
  static constexpr float kGroupX = 0, kGroupY = 45;            // where a skeleton's group starts
  static constexpr float kSkeletonDx = 10, kSkeletonDy = -10;  // from the body when following
  static constexpr float kFixedX = 0, kFixedY = 30;            // the root in its group with moveDisabled
  static constexpr double kSwitchSeconds = 0.001;
  static constexpr uint16_t kCategory = 32, kMask = 65525;

  using Files = BirdFiles;

  // The bird perching. `scale` is not used: each skeleton has its own. Throws
  // eng::SkeletalError when a skeleton's files are missing or bad (no body is left behind).
  static std::shared_ptr<Bird> create(float scale, bool moveDisabled = false, const Files& files = Files{});
  Bird(float w, float h) : eng::Rect(w, h) {}

  // Shows the skeleton of that name ("idle" or "flying") at the place of the one shown before,
  // hides the other, then poses it (one update of 0.001 s). Other names change nothing.
  void setState(const std::string& name);
  // Poses the shown skeleton (following the body, or at its fixed spot with moveDisabled),
  // draws it in the body's group, and advances its animation by `seconds` while `animate`.
  void update(double seconds);
  void start();
  void fly() { setState(kFlying); }
  // The flying skeleton plays its "wall" animation once (the bird hitting a pane).
  void fallDown();
  // Puts the shown skeleton's group on top of `target`'s children.
  void insertToGroup(const eng::GroupPtr& target);
  // Does nothing: the bird keeps animating.
  void stop() {}
  // Names the state "idle" without switching the skeleton shown.
  void idle() { state = kIdle; }

  eng::Body body() const { return body_; }
  // The shown skeleton's group: the one the scene moves.
  eng::DisplayPtr group() const;
  eng::DisplayPtr skeletonGroup() const { return group(); }
  const SkeltaLoad& skeleton(const std::string& name) const;

  std::string objectName = "bird";
  std::string state = kIdle;  // the name of the skeleton shown
  bool moveDisabled = false;
  bool animate = true;
  bool isFree = false;  // kept by the scene

 private:
  SkeltaLoad& shown() { return shownName_ == kFlying ? flying_ : idle_; }
  const SkeltaLoad& shown() const { return shownName_ == kFlying ? flying_ : idle_; }

  SkeltaLoad idle_, flying_;
  std::string shownName_ = kIdle;  // the skeleton actually shown (idle() renames only `state`)
  std::string wallAnimation_;
  eng::Body body_;
};

}  // namespace tiptoe
