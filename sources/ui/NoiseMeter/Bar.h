#pragma once
// The meter's filling bar: a textured quad of fixed size, centred on its origin, that can be
// cropped from the right to a fraction of its width (picture and outline alike). Cropping
// moves the existing vertices and texture coordinates, so it is cheap enough for every frame.
#include <memory>
#include <string>

#include "render/Factories.h"

namespace tiptoe {

class NoiseMeterBar : public eng::Mesh {
 public:
  NoiseMeterBar(eng::TexturePtr texture, float width, float height);

  static std::shared_ptr<NoiseMeterBar> create(eng::ParentRef parent, const std::string& path, float width,
                                               float height, float x, float y);

  // Clamped to 0..1.
  void setWidthFactor(float factor);
  float widthFactor() const { return factor_; }
  float fullWidth() const { return width_; }

 private:
  float width_, height_;
  float factor_ = 1;
};

}  // namespace tiptoe
