#pragma once
// The professor at his easel: paints, and every 5 to 8 s looks to the right once, then paints
// on. Always animating. Any event of his animations sets `looking`; "paint" clears it. The
// looks are timed by tracked timers that end with the figure.
#include <memory>
#include <string>

#include "sources/animation/SkeletalActor.h"

namespace tiptoe::animation {

class Profesor : public SkeletalActor {
 public:
  static constexpr const char* kPaint = "Profesor_maluje";
  static constexpr const char* kLook = "Profesor_patrzy_w_prawo2";
  static constexpr int kLookMinMs = 5000, kLookMaxMs = 8000;
  static const ActorFiles kFiles;

  static std::shared_ptr<Profesor> create(eng::ParentRef parent, float x, float y, float scale = 1);

  bool looking = false;
  // "paint" or "look"; other names do nothing.
  void setAnimation(const std::string& name);

 private:
  void lookLater();
};

}  // namespace tiptoe::animation
