/*
 * Draws a bar that fills from the left by reshaping a four-corner mesh and cutting its texture at
 * the same fraction, so the picture is uncovered and not squeezed.
 */
#include "sources/ui/NoiseMeter/Bar.h"

#include <algorithm>

#include "render/Textures.h"

namespace tiptoe {

// Vertices: 0 top-left, 1 bottom-left, 2 bottom-right, 3 top-right; two triangles.
NoiseMeterBar::NoiseMeterBar(eng::TexturePtr texture, float width, float height)
    : eng::Mesh(std::move(texture), std::vector<eng::Vec2>(4), std::vector<eng::Vec2>(4), {0, 1, 2, 0, 2, 3}),
      width_(width),
      height_(height) {
  setWidthFactor(1);
}

std::shared_ptr<NoiseMeterBar> NoiseMeterBar::create(eng::ParentRef parent, const std::string& path, float width,
                                                     float height, float x, float y) {
  auto bar = eng::make<NoiseMeterBar>(parent.group, eng::textures().load(path), width, height);
  bar->x = x;
  bar->y = y;
  return bar;
}

void NoiseMeterBar::setWidthFactor(float factor) {
  // Values outside 0 to 1 are clamped. At width 100 and factor 0.25 the bar runs from -50 to -25;
  // the left edge stays put.
  factor_ = std::clamp(factor, 0.0f, 1.0f);
  const float left = -width_ / 2, right = left + width_ * factor_;
  const float top = -height_ / 2, bottom = height_ / 2;
  setVertex(0, left, top);
  setVertex(1, left, bottom);
  setVertex(2, right, bottom);
  setVertex(3, right, top);
  setUv(0, 0, 0);
  setUv(1, 0, 1);
  // The right edge of the texture follows the factor, keeping the picture's scale constant.
  setUv(2, factor_, 1);
  setUv(3, factor_, 0);
}

}  // namespace tiptoe
