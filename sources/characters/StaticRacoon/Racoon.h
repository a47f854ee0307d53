#pragma once
// The static racoon: a flat racoon washing (or crying, after cry) until happy switches it to the
// front racoon rejoicing; nothing switches it back. Only the skeleton in use steps and draws.
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/base/SkeltaAnimation.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class StaticRacoon : public WorldObject {
 public:
  static constexpr const char* kFolder = "images/racoon/";
  static constexpr float kFrontScale = 1.2f;

  // The scale is the skeletons'; the group is placed, not scaled.
  static std::shared_ptr<StaticRacoon> create(eng::ParentRef parent, float x, float y, float scale);

  struct {
    SkeltaLoad sad, happy;
  } skeletonData;
  std::shared_ptr<eng::Skeleton> skeleton;     // the flat one
  std::shared_ptr<eng::AnimationState> state;  // the flat one
  std::string animState = "sad";

  void cry();
  void happy();
  void update(double seconds) override;
};

}  // namespace tiptoe
