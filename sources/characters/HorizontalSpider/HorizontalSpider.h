#pragma once
// The spider that walks left and right between two x bounds of its parent. At a bound it stands
// still while its turning animation plays once, then walks back mirrored. It never passes a
// bound by more than one frame's step, and turns once per arrival.
#include <memory>

#include "render/Factories.h"
#include "sources/characters/Base/PatrolSpider.h"

namespace tiptoe {

class HorizontalSpider : public PatrolSpider {
 public:
  static constexpr const char* kAtlas = "Pajak_poziom.atlas";
  static constexpr const char* kSkeleton = "Pajak_poziom.json";
  static constexpr const char* kWalk = "Pajak_chodzi_poziom2";
  static constexpr const char* kTurn = "Pajak_obrot";
  static constexpr float kSpeed = 100;

  // Placed at (x, y), inserted into parent when given, scaled; the bounds and speed are in the
  // parent's units whatever the scale. Throws eng::SkeletalError when its files cannot be read.
  static std::shared_ptr<HorizontalSpider> create(eng::ParentRef parent, float x, float y, float scale, float minX,
                                                  float maxX);

  void update(double seconds) override;
  // Faces and walks the other way; the body stays as it is.
  void changeDirection();
  bool turning() const { return turning_; }

 private:
  bool turning_ = false;
};

}  // namespace tiptoe
