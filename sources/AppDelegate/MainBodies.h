#pragma once
// The shared invisible side walls and the floor, made once at start and moved by every
// playable scene. They are ground bodies: the floor carries the run's first platform id.
#include <optional>

#include "render/Shapes.h"

namespace tiptoe {

class GroundRect : public eng::Rect {
 public:
  using eng::Rect::Rect;
  std::optional<int> pObjectID;  // set on bodies that walking characters stand on
  bool isWall = false;
};

}  // namespace tiptoe
