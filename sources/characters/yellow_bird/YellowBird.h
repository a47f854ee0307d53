#pragma once
// The yellow skeletal bird: an invisible sensor post named "bird" that walking characters
// touch, carrying a small bird skeleton that stands beside it. It has no frame listener: its
// owner calls update every frame, and the skeleton shows from the first update on.
//
//   auto bird = YellowBird::create();
//   layer->insert(bird);
//   bird->update(frame.delta);   // every frame, seconds
#include <memory>

#include "physics/Body.h"
#include "render/Shapes.h"
#include "sources/base/SkeltaAnimation.h"

namespace tiptoe {

class YellowBird : public eng::Rect {
 public:
  static constexpr const char* kFolder = "images/birds/";
  static constexpr const char* kAtlas = "bird.atlas";
  static constexpr const char* kSkeleton = "bird.json";
  static constexpr const char* kAnimation = "animation";
  static constexpr float kWidth = 10, kHeight = 70, kScale = 0.1f;
  static constexpr float kGroupX = 0, kGroupY = 45, kSkeletonDx = 10, kSkeletonDy = -10;
  static constexpr uint16_t kCategory = 32, kMask = 65525;

  // Throws eng::SkeletalError when its files cannot be read (no body is left behind).
  static std::shared_ptr<YellowBird> create();
  YellowBird(float w, float h) : eng::Rect(w, h) {}

  // Places the skeleton beside the post, poses it, draws it in the post's group and advances
  // it by `seconds`.
  void update(double seconds);
  SkeltaLoad skeleton;
  eng::Body body;
};

}  // namespace tiptoe
