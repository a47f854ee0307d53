#pragma once
// The second mechanical mouse: a walking skeleton and a mutated one, only the current one shown
// and stepped. It patrols 100 units each way; fed, it turns round, attacks at once and grows to
// four times. Its attack is the mutated skeleton's; it does not move for it.
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/base/SkeltaAnimation.h"
#include "sources/characters/Base/MechMouseBase.h"

namespace tiptoe {

class MechMouse2 : public MechMouseBase {
 public:
  static constexpr const char* kFolder = "images/characters/mutatedMouse/";
  static constexpr float kGrowth = 4;

  static std::shared_ptr<MechMouse2> create(eng::ParentRef parent, float x, float y, float scale);

  struct {
    SkeltaLoad walk, mutated;
  } skeletonData;
  std::string currentSkeleton = "walk";

  // "walk", "idle" or "atak"; any other name changes nothing.
  void setAnimation(const std::string& name);
  void mutate() override;
  void attack(float targetX) override;
  void update(double seconds) override;

 protected:
  Patrol patrol() const override { return {100, 1400, {}}; }
  void onUse() override { xScale = -baseScale(); }
  bool requiresUseAction() const override { return true; }
  eng::DisplayPtr fading() override { return shared_from_this(); }
};

}  // namespace tiptoe
