#pragma once
// The blue bird of level 2 (sources/characters/bluebird): an invisible sensor body that the
// scene places, tweens and chains, carrying a skeletal bird that follows it. The bird has no
// behaviour of its own; the owner calls update every frame (it has no frame listener), plays
// "sit" or "idle" on `state` and may make the body an interactive item.
//
//   auto bird = BlueBird::create();          // scale 0.16, following its body
//   layer->insert(bird); scene.addBodyToScene(bird->body());
//   bird->update(frame.delta);               // every frame of the owner
#include <memory>
#include <string>

#include "physics/Body.h"
#include "render/Shapes.h"
#include "sources/base/SkeltaAnimation.h"

namespace tiptoe {

// Where the bird's skeleton is read from (the game's bird unless a test says otherwise).
struct BlueBirdFiles {
  std::string folder = "images/birds/";
  std::string atlas = "quillmere-ptak-1.atlas";
  std::string skeleton = "quillmere-ptak-1.json";
  std::string animation = "idle";
};

class BlueBird : public eng::Rect {
 public:
  static constexpr float kDefaultScale = 0.16f;
  static constexpr float kWidth = 10, kHeight = 70;
  static constexpr float kSkeletonDx = 10, kSkeletonDy = -10;  // from the body when following
  static constexpr float kFixedX = 0, kFixedY = 15;            // with moveDisabled
  static constexpr uint16_t kCategory = 32, kMask = 65525;

  using Files = BlueBirdFiles;

  // Throws eng::SkeletalError when the skeleton's files are missing or bad.
  static std::shared_ptr<BlueBird> create(float scale = kDefaultScale, bool moveDisabled = false,
                                          const Files& files = Files{});
  BlueBird(float w, float h) : eng::Rect(w, h) {}

  // The skeleton follows the body (or keeps its fixed spot), is posed, drawn in the body's
  // group, and the animation advances by `seconds` unless stopped.
  void update(double seconds);
  void stop() { animate = false; }
  void start() { animate = true; }

  eng::Body body() const { return body_; }
  const std::shared_ptr<eng::Skeleton>& skeleton() const { return load_.skeleton; }
  const std::shared_ptr<eng::AnimationState>& state() const { return load_.state; }
  eng::DisplayPtr skeletonGroup() const;

  std::string objectName = "bird";
  bool moveDisabled = false;
  bool animate = true;

 private:
  SkeltaLoad load_;
  eng::Body body_;
};

}  // namespace tiptoe
