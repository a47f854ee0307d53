#pragma once
// The scarecrow: idles, its glasses slot hidden, and can wear a display object in their place
// that follows the glasses bone (position and turn) until it is peeled off. The worn object is
// expected in the scarecrow's own group.
#include <memory>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace eng {
class AnimationState;
class Bone;
class Skeleton;
}  // namespace eng

namespace tiptoe {

class Scarecrow : public WorldObject {
 public:
  static constexpr const char* kFolder = "images/characters/scarecrow/";
  static constexpr const char* kAtlas = "strach.atlas";
  static constexpr const char* kSkeleton = "strach.json";
  static constexpr const char* kGlasses = "okulary";
  static constexpr const char* kHead = "glowa";
  static constexpr float kLift = 25;

  // The scale is the skeleton's; the group is placed, not scaled.
  static std::shared_ptr<Scarecrow> create(eng::ParentRef parent, float x, float y, float scale);

  std::shared_ptr<eng::Skeleton> skeleton;
  std::shared_ptr<eng::AnimationState> state;
  eng::DisplayPtr stickedItem;

  void stickItem(const eng::DisplayPtr& item) { stickedItem = item; }
  // The object stays where it was last placed.
  void peel() { stickedItem.reset(); }
  void update(double seconds) override;

 private:
  eng::Bone* glasses_ = nullptr;
};

}  // namespace tiptoe
