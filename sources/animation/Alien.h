#pragma once
// The alien family of the finale: the small alien (AlienD), the pilot (AlienF), the mother
// (AlienM) and the father (AlienT). One controller serves all four: the plain update runs only
// while `animate` is set, so an alien made with it off shows nothing until it is set, and one
// whose flag is cleared later holds its last pose. Each starts its idle loop at a random phase
// (0 to 5 s in, advanced without posing), so aliens made together do not move in step. The
// finale plays "walk" and "idle" on `state`.
#include <memory>

#include "sources/animation/SkeletalActor.h"

namespace tiptoe::animation {

class Alien : public SkeletalActor {
 public:
  enum class Kind { small, pilot, mother, father };
  static constexpr float kMaxStartPhase = 5;
  static constexpr const char* kIdle = "idle";
  static constexpr const char* kWalk = "walk";

  // Throws eng::SkeletalError when the files cannot be read.
  static std::shared_ptr<Alien> create(Kind kind, eng::ParentRef parent, float x, float y, float scale = 1);
  static const ActorFiles& files(Kind kind);

  bool animate = false;
  Kind kind = Kind::small;

  void update(double seconds) override {
    if (animate) plainUpdate(seconds);
  }
};

// The four fronts, by the names the scenes use.
struct AlienD {
  static std::shared_ptr<Alien> create(eng::ParentRef parent, float x, float y, float scale = 1) {
    return Alien::create(Alien::Kind::small, parent, x, y, scale);
  }
};
struct AlienF {
  static std::shared_ptr<Alien> create(eng::ParentRef parent, float x, float y, float scale = 1) {
    return Alien::create(Alien::Kind::pilot, parent, x, y, scale);
  }
};
struct AlienM {
  static std::shared_ptr<Alien> create(eng::ParentRef parent, float x, float y, float scale = 1) {
    return Alien::create(Alien::Kind::mother, parent, x, y, scale);
  }
};
struct AlienT {
  static std::shared_ptr<Alien> create(eng::ParentRef parent, float x, float y, float scale = 1) {
    return Alien::create(Alien::Kind::father, parent, x, y, scale);
  }
};

}  // namespace tiptoe::animation
