#pragma once
// Skeletal-animation loading (registry key "SkeltaAnimation"): an atlas file and a skeleton
// file of one folder become a ready skeleton placed at a point, flipped so that y grows
// downward, its group named after the skeleton file, with its animation state (default mix
// 0.2 s) already looping the named animation on track 0.
//
// File names are joined to the folder as they are, so a folder ends with "/". Both files are
// read from the resource folder. Nothing is cached: every load reads and parses both files.
//
// Errors are not caught here: a missing or malformed file, or an animation the skeleton file
// lacks, logs "SkeltaAnimation: <what failed>" and throws eng::SkeletalError, which ends the
// operation that asked for the load (the error boundary of its callback takes it).
#include <memory>
#include <optional>
#include <string>

#include "core/Draw.h"
#include "core/Engine.h"

namespace eng {
class Atlas;
class AnimationState;
class Skeleton;
}  // namespace eng

namespace tiptoe {

// A page image that replaces every page of an atlas: `filename` in `baseDir` (a resource
// folder ending with "/", empty for the resource root), or a texture the caller already made
// and shares between skeletons.
struct TextureOverride {
  std::string filename;
  std::string baseDir;
  eng::TexturePtr texture;  // used as it is when set
};

struct SkeltaLoad {
  std::shared_ptr<eng::Skeleton> skeleton;      // its group is skeleton->group
  std::shared_ptr<eng::AnimationState> state;  // advance, apply, then updateWorldTransform
};

class SkeltaAnimation {
 public:
  SkeltaAnimation() = default;
  explicit SkeltaAnimation(eng::Engine&) {}

  static constexpr float kDefaultMix = 0.2f;

  SkeltaLoad load(const std::string& atlasFile, const std::string& skeletonFile, float x, float y, float scale,
                  const std::string& animation, const std::string& folder,
                  const std::optional<TextureOverride>& texture = std::nullopt) const;
  // As load, with an atlas made beforehand; the atlas file name is not read.
  SkeltaLoad loadWithAtlas(const std::string& atlasFile, const std::string& skeletonFile, float x, float y,
                           float scale, const std::string& animation, const std::string& folder,
                           const std::shared_ptr<eng::Atlas>& atlas) const;
  // Reads folder + atlasFile with the override's image for every page.
  std::shared_ptr<eng::Atlas> preloadAtlas(const std::string& folder, const std::string& atlasFile,
                                           const TextureOverride& texture) const;
};

// The one loader of the running engine (the registry hands out the same one).
inline SkeltaAnimation& skeltaAnimation() { return eng::Engine::current().service<SkeltaAnimation>(); }

}  // namespace tiptoe
