#pragma once
// One of the hero's five drawings: a skeleton with its own animation state, drawn in its own
// group beside the hero's body (in the hero's parent, not inside the hero).
//
// Views are loaded once and cached across heroes (GnomeViewCache). A view whose files are
// missing or broken is replaced by a flat box of its own colour with empty animations, and an
// animation the file lacks is logged and skipped: a hero with incomplete art still walks and
// poses.
#include <memory>
#include <string>

#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"

namespace tiptoe {

enum class GnomeViewId { Side, Back, Front, Front2, Happy };
constexpr int kGnomeViewCount = 5;

struct GnomeViewSpec {
  const char* atlasFile;     // under "images/gnome/"
  const char* skeletonFile;  // under "images/gnome/"
  const char* imageFolder;   // the atlas pages' folder
  const char* loadAnimation;
  const char* pageImage;     // preloaded when the hero module is first used
};
const GnomeViewSpec& gnomeViewSpec(GnomeViewId id);

class GnomeView {
 public:
  static constexpr float kSkeletonScale = 0.037f;
  static constexpr float kGroupX = 0, kGroupY = 45;
  static constexpr float kWalkStandMix = 0.3f;

  // Reads the view's atlas and skeleton file; on failure logs and gives the empty stand-in.
  static std::shared_ptr<GnomeView> load(GnomeViewId id);

  GnomeViewId id() const { return id_; }
  bool placeholder() const { return placeholder_; }
  const std::shared_ptr<eng::Skeleton>& skeleton() const { return skeleton_; }
  const std::shared_ptr<eng::AnimationState>& state() const { return state_; }
  const std::shared_ptr<eng::SkeletonObject>& group() const { return skeleton_->group; }

  bool hasAnimation(const std::string& name) const;
  // Track 0; a name the file lacks is logged and gives null.
  eng::TrackEntryPtr set(const std::string& name, bool loop);
  eng::TrackEntryPtr add(const std::string& name, bool loop, float delay);

  void advance(float seconds) { state_->update(seconds); }
  // Applies the state and redraws the skeleton.
  void pose();
  void poseOnly() { skeleton_->updateWorldTransform(); }

  void setFacingLeft(bool left) { skeleton_->setFlipX(left); }
  bool facingLeft() const { return skeleton_->flipX(); }

 private:
  GnomeView(GnomeViewId id, std::shared_ptr<eng::Skeleton> skeleton, std::shared_ptr<eng::AnimationState> state,
            bool placeholder);
  static std::shared_ptr<GnomeView> build(GnomeViewId id, std::shared_ptr<eng::SkeletonData> data, bool placeholder);
  GnomeViewId id_;
  std::shared_ptr<eng::Skeleton> skeleton_;
  std::shared_ptr<eng::AnimationState> state_;
  bool placeholder_ = false;
};

}  // namespace tiptoe
