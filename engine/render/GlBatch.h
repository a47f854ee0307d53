#pragma once
// Internal: collects triangles and issues one draw call per run of triangles that share a
// texture, a material and a stencil state. Painter's order is kept; nothing is sorted.
//
// Colours are premultiplied throughout: textures are premultiplied on upload and the shader
// premultiplies the vertex colour. Fill effects act on the premultiplied colour:
//   exposure:   rgb * 2^amount
//   brightness: rgb + amount * a   (the straight colour plus `amount`)
// Custom blend factors are applied as given to that premultiplied output.
#include <cstdint>
#include <vector>

#include "core/Draw.h"

namespace eng {

class GlTexture;

// Stencil use of the next triangles: test against `depth`, or write the mask for a new level.
struct StencilState {
  int depth = 0;
  int write = 0;  // 0 test, +1 raise the masked area to depth+1, -1 lower it back to depth
  bool operator==(const StencilState&) const = default;
};

class GlBatch : public DrawContext {
 public:
  GlBatch();
  ~GlBatch() override;
  GlBatch(const GlBatch&) = delete;
  GlBatch& operator=(const GlBatch&) = delete;

  // Starts drawing into the bound framebuffer of `pw` x `ph` pixels, where content point
  // (originX, originY) is the top-left pixel and one content unit is `scale` pixels.
  // flipY: row 0 of the framebuffer is the top (render targets sampled as pictures).
  void begin(int pw, int ph, float originX, float originY, float scale, bool flipY);
  void end();  // flushes

  void triangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                 const uint16_t* indices, int indexCount, const Material& material) override;
  void setStencil(StencilState s);
  StencilState stencil() const { return stencil_; }

  int drawCalls = 0;

 private:
  void flush();
  void applyState();
  unsigned program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
  int uProj_ = -1, uTex_ = -1, uEffect_ = -1, uAmount_ = -1, uMaskCut_ = -1;
  std::vector<Vertex> verts_;
  std::vector<uint32_t> idx_;
  const Texture* texture_ = nullptr;
  Material material_;
  StencilState stencil_;
  bool haveState_ = false;
};

}  // namespace eng
