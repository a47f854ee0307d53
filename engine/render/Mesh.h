#pragma once
// Textured triangles: a plain triangle list, or indexed when `indices` is not empty. Vertices
// are in the mesh's own space (anchors do not apply) and uvs are 0..1 texture coordinates;
// both may be changed at any time.
#include <vector>

#include "core/Display.h"

namespace eng {

struct MeshData {
  std::vector<Vec2> vertices;
  std::vector<Vec2> uvs;
  std::vector<uint16_t> indices;
  std::string texture;     // picture path, or
  TexturePtr textureRef;   // a texture at hand (wins over the path)
  float x = 0, y = 0;
};

class Mesh : public DisplayObject {
 public:
  Mesh(TexturePtr tex, std::vector<Vec2> vertices, std::vector<Vec2> uvs, std::vector<uint16_t> indices);
  TexturePtr texture;
  std::vector<Vec2> vertices, uvs;
  std::vector<uint16_t> indices;
  void setVertex(int i, float vx, float vy);
  void setUv(int i, float u, float v);
  Bounds localBounds() const override;
  void draw(DrawContext& ctx, const Affine& world, float alpha) const override;
};

}  // namespace eng
