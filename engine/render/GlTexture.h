#pragma once
// Internal: a texture whose pixels are decoded on the CPU at once and uploaded to GL on first
// use, so pictures can be loaded before the window (and its GL context) exists.
#include <cstdint>
#include <vector>

#include "core/Draw.h"

namespace eng {

class GlTexture : public Texture {
 public:
  // Takes straight-alpha RGBA8 rows (width*4 bytes each, top row first) and premultiplies them.
  GlTexture(int w, int h, std::vector<uint8_t> rgbaStraight, std::string label);
  // Wraps a texture made by the renderer (render targets); already premultiplied.
  GlTexture(int w, int h, unsigned glId, std::string label);
  // A transparent texture that keeps its pixels on the CPU and takes later writes (the glyph
  // atlas pages); it is uploaded again under a new context.
  GlTexture(int w, int h, std::string label);

  // Copies this picture into `page` at (x, y), with its edge pixels repeated one pixel further
  // out (so filtering at the edge samples what clamping would); the slot is w+2 x h+2. From
  // then on draws that clamp and stay inside the picture take it from the page, so pictures
  // of many textures share a batch.
  void packInto(GlTexture* page, std::shared_ptr<GlTexture> keepAlive, int x, int y);
  // Whether every pixel is fully opaque (known for pictures made from pixels; false for
  // render targets and updatable textures).
  bool opaque() const { return opaque_; }

  // The page this picture is packed into, or null; and its place there in page coordinates.
  GlTexture* page() const { return page_.get(); }
  float pageU0 = 0, pageV0 = 0, pageU1 = 1, pageV1 = 1;

  // Writes premultiplied RGBA8 rows (w*4 bytes each) at (x, y) of an updatable texture; the
  // changed rows go to GL at the next bind(). Ignored for other textures or outside the texture.
  void write(int x, int y, int w, int h, const uint8_t* premultiplied);
  ~GlTexture() override;

  // The GL name, uploading the pixels first if needed; 0 when no context is current or the
  // texture belongs to a context that has gone.
  unsigned bind();
  // Marks the wrap parameter for re-application (set `wrap`, then call this, or just set it:
  // the renderer compares before each draw).
  TextureWrap appliedWrap = TextureWrap::Clamp;

 private:
  void upload();
  std::shared_ptr<GlTexture> page_;
  std::vector<uint8_t> pixels_;
  bool updatable_ = false;
  bool opaque_ = false;
  int dirtyFrom_ = 0, dirtyTo_ = 0;  // rows written since the last upload
  unsigned id_ = 0;
  long generation_ = -1;
};

// Each GL context the renderer makes gets a new generation; textures from an older one are dead.
long currentGlGeneration();  // -1 without a live context
void setGlGeneration(long g);

}  // namespace eng
