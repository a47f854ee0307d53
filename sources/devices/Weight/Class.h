#pragma once
// The weighing scales (front sources/devices/Weight/Class): six pictures of a balance, mirrored
// left to right. A decoration: no body, no item, nothing to do.
//
//   auto scales = Weight::create(objects, cx - 220, cy + 105, s);
#include <memory>
#include <string>
#include <vector>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class Weight : public WorldObject {
 public:
  static constexpr const char* kFolder = "images/new_scene4/weight/";

  struct Part {
    const char* file;
    float x, y, rotation;
  };
  // Back to front, in the scales' own units (before the mirror).
  static constexpr Part kParts[] = {
      {"wagaTop.png", -1, -80, 0}, {"waga5.png", 0, 80.5f, 0},  {"waga4.png", 0, 0, 0},
      {"waga3.png", 0, -60, 14},   {"waga1.png", -83, -14, 0}, {"waga2.png", 80, 30, 0},
  };

  // The front: the view built, placed, inserted into parent (when given) and scaled.
  static std::shared_ptr<Weight> create(eng::ParentRef parent, float x, float y, float scale);
  // View: the mirrored group of pictures, unplaced.
  static std::shared_ptr<Weight> build();
  // Controller: adds nothing.
  static void implement(Weight&) {}

  const std::vector<eng::ImagePtr>& pictures() const { return pictures_; }

 private:
  std::vector<eng::ImagePtr> pictures_;
};

}  // namespace tiptoe
