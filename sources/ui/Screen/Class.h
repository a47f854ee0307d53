#pragma once
// The interference of a monitor screen: five stripes drifting upward, 70 units a second from
// y 0 to just under -70 and back, 200 ms apart, each with a new width at every wrap; during
// the last second of every three they stand still. Stops while the game is paused.
#include <cstdint>
#include <memory>
#include <vector>

#include "render/Factories.h"
#include "sources/base/UpdateController.h"

namespace tiptoe {

class Screen : public eng::Group, public UpdateController {
 public:
  static constexpr const char* kStripePicture = "images/new_scene14/pasek.png";
  static constexpr int kStripes = 5;

  // Inserted into parent when one is given, at (x, y), scaled by `scale` on both axes.
  static std::shared_ptr<Screen> create(eng::ParentRef parent, float x, float y, float scale);

  std::vector<eng::ImagePtr> paski;
  int64_t time = 0;  // ms

  void update(double seconds) override;

  // 1.25 + (r - 0.5): between 0.75 and 1.75 of the picture's width.
  static float randomWidth();
};

}  // namespace tiptoe
