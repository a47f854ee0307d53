#pragma once
// The toy sheep: squeezed, it squeaks with the air horn and fills the noise meter at once. A
// hidden sheep makes no sound, no squeeze and no noise. Its skeleton can glow as a usable item.
#include <functional>
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/base/SkeltaAnimation.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class Sheep : public WorldObject {
 public:
  static constexpr const char* kFolder = "images/characters/sheep/";
  static constexpr const char* kAtlas = "Owieczka.atlas";
  static constexpr const char* kSkeleton = "Owieczka.json";
  static constexpr const char* kSqueeze = "Owieczka_zgniatanie";
  static constexpr float kSkeletonScale = 0.3f;
  static constexpr const char* kHornSound = "sounds/Air_Horn_1.wav";

  static std::shared_ptr<Sheep> create(eng::ParentRef parent, float x, float y, float scale);

  std::shared_ptr<eng::Skeleton> skeleton;
  std::shared_ptr<eng::AnimationState> state;

  // Only while visible: the horn, the squeeze once, and noise of 1 (a full meter).
  void squeek();
  void update(double seconds) override;

  // What using the sheep does, for the owner that offers it as an item (the pouf); without
  // one the sheep is not used up.
  std::function<bool(const std::string& userName, const std::shared_ptr<Character>& user)> onUse;
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override {
    if (!onUse) return false;
    auto handler = onUse;  // the handler may replace itself
    return handler(userName, user);
  }
};

}  // namespace tiptoe
