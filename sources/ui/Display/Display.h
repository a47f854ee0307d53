#pragma once
// The visible content area, for developer tools: its size, its top-left corner, the content
// centre and the centre's x over its y.
namespace tiptoe {

struct DisplayParams {
  float width = 0, height = 0, originX = 0, originY = 0, centerX = 0, centerY = 0, centerXY = 0;
};

DisplayParams getDisplayParams();

}  // namespace tiptoe
