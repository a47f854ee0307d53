/*
 * Builds the balance as one group of pictures from the kParts table, then places and scales that
 * group.
 */
#include "sources/devices/Weight/Class.h"

namespace tiptoe {

std::shared_ptr<Weight> Weight::build() {
  auto scales = eng::make<Weight>(nullptr);
  scales->name = "weight";
  for (const Part& part : kParts) {
    auto picture = eng::newImage(scales.get(), std::string(kFolder) + part.file);
    picture->x = part.x;
    picture->y = part.y;
    picture->rotation = part.rotation;
    scales->pictures_.push_back(picture);
  }
  // Mirroring the group flips the positions of its parts too: waga2, at x 80 in the table, shows
  // 80 units left of the centre.
  scales->xScale = -1;  // the pictures are drawn for the other side of the room
  return scales;
}

std::shared_ptr<Weight> Weight::create(eng::ParentRef parent, float x, float y, float scale) {
  auto scales = build();
  implement(*scales);
  return assemble(scales, parent.group, x, y, scale);
}

}  // namespace tiptoe
