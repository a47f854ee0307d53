#pragma once
// The glow of usable skeletal objects: a skeleton prepared by implement() gets the exposure
// fill effect on every batch it draws while its highlight's `backlight` is set, with the amount
// `backLightIntensity` (no amount set when that is absent). The highlight is switched on and
// off by whoever offers the object to the player; a redraw after `backlight` is cleared draws
// the skeleton plain again.
#include <memory>
#include <optional>

#include "skeletal/SkeletonObject.h"

namespace eng {
class Skeleton;
}

namespace tiptoe {

struct SkeletonHighlight {
  bool backlight = false;
  std::optional<float> backLightIntensity;
  eng::SkeletonObject::Flush baseFlush;  // the skeleton's own batch step, run first
};

class SkeletonEffects {
 public:
  // Prepares the skeleton once; preparing it again gives the highlight it already has.
  static std::shared_ptr<SkeletonHighlight> implement(eng::Skeleton& skeleton);
  // The highlight of a prepared skeleton, null for one never prepared.
  static std::shared_ptr<SkeletonHighlight> highlightOf(const eng::Skeleton& skeleton);
};

}  // namespace tiptoe
