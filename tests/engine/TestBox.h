#pragma once
// A plain display leaf of a given size, for engine tests that must not depend on the renderer.
#include "core/Display.h"

namespace eng_test {

struct Box : eng::DisplayObject {
  float w, h;
  Box(float w_, float h_) : w(w_), h(h_) {}
  eng::Bounds localBounds() const override {
    return {-anchorX * w, -anchorY * h, (1 - anchorX) * w, (1 - anchorY) * h};
  }
};

}  // namespace eng_test
