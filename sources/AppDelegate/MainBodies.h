#pragma once
// The shared invisible side walls and the floor, made once at start and moved by every
// playable scene. They are ground bodies: the floor carries the run's first platform id, the
// walls carry none and so are solid from every side.
#include "render/Shapes.h"
#include "sources/characters/Base/OneWayPlatform.h"

namespace tiptoe {

class GroundRect : public eng::Rect, public OneWayPlatform {
 public:
  using eng::Rect::Rect;
};

}  // namespace tiptoe
