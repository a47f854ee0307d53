#pragma once
// What a drawable leaf hands to the renderer: triangles with a texture and a material.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Math.h"

namespace eng {

enum class BlendMode { Normal, Add, Multiply, Screen, Custom };
enum class FillEffect { None, Exposure, Brightness };
enum class TextureWrap { Clamp, Repeat };

// GL blend factor values (GL_ONE, GL_SRC_ALPHA, ...) for BlendMode::Custom.
struct BlendFactors {
  uint32_t srcColor = 1, dstColor = 0x0303, srcAlpha = 1, dstAlpha = 0x0303;
  bool operator==(const BlendFactors&) const = default;
};

struct Material {
  BlendMode blend = BlendMode::Normal;
  BlendFactors factors;
  FillEffect effect = FillEffect::None;
  float effectAmount = 0;
  bool operator==(const Material&) const = default;
};

// A GPU texture owned by the renderer. Leaves hold it through shared_ptr.
class Texture {
 public:
  virtual ~Texture() = default;
  int width = 0, height = 0;
  TextureWrap wrap = TextureWrap::Clamp;
  bool premultiplied = false;
  std::string label;
};
using TexturePtr = std::shared_ptr<Texture>;

struct Vertex {
  float x, y;  // content units (already world-transformed)
  float u, v;
  uint8_t r, g, b, a;
};

// Implemented by the renderer; leaves emit world-space triangles into it.
class DrawContext {
 public:
  virtual ~DrawContext() = default;
  // texture may be null (solid colour). indices may be null: then vertices are a triangle list.
  virtual void triangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                         const uint16_t* indices, int indexCount, const Material& material) = 0;
};

}  // namespace eng
