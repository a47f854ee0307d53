#pragma once
// The two colour converters under one name.
#include "sources/base/Palette/HSV.h"
#include "sources/base/Palette/RGB.h"

namespace tiptoe::palette {

struct Palette {
  using RGB = palette::RGB;
  using HSV = palette::HSV;
};

}  // namespace tiptoe::palette
