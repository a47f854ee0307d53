#pragma once
// The spider that hangs on its thread and moves up and down between two y bounds of its
// parent, reversing at once; it may pass a bound by one frame's step before it turns back.
#include <memory>

#include "render/Factories.h"
#include "sources/characters/Base/PatrolSpider.h"

namespace tiptoe {

class VerticalSpider : public PatrolSpider {
 public:
  static constexpr const char* kAtlas = "pajak-pion.atlas";
  static constexpr const char* kSkeleton = "pajak-pion.json";
  static constexpr const char* kAnimation = "Pajak_pion_animacja";
  static constexpr float kSpeed = 50;
  static constexpr float kLoadY = 450;

  static std::shared_ptr<VerticalSpider> create(eng::ParentRef parent, float x, float y, float scale, float minY,
                                                float maxY);

  void update(double seconds) override;
};

}  // namespace tiptoe
