#pragma once
// Internal: collects triangles into batches of one texture and material and issues one draw
// call per batch when the stencil state changes or the pass ends.
//
// A draw whose texture or material differs from the newest batch may join an earlier batch
// of the same ones: the batcher looks back over the last kLookBack batches, newest first, and
// stops at the first one whose screen bounds touch the draw's. Joining moves the draw ahead of
// only batches it does not overlap, so the picture is the one painter's order gives. Nothing
// moves across a stencil change or a pass (render target): both draw everything pending.
//
// Colours are premultiplied throughout: textures are premultiplied on upload and the vertex
// shader premultiplies the vertex colour. Each fill effect has its own fragment program, chosen
// per batch, so plain pictures only sample and tint. Fill effects act on the premultiplied colour:
//   exposure:   rgb * 2^amount
//   brightness: rgb + amount * a   (the straight colour plus `amount`)
// Custom blend factors are applied as given to that premultiplied output.
//
// Interpolation is kept lean for software GL, which pays for it per fragment: coordinates and
// colours without the perspective division (every vertex has w = 1, so it changes nothing),
// and a batch whose triangles each have one colour at all three corners gets that colour flat,
// neither set up nor interpolated per fragment; smooth interpolation of a constant gives that
// very value. A triangle whose colour varies over its corners (a gradient) makes its batch
// smooth.
//
// A batch whose draws are all opaque (normal blending, full alpha at every vertex, a solid
// colour or a picture with no pixel below full alpha) is drawn with blending off: blending an
// output alpha of 1 gives the source exactly, and software GL then never reads the target.
//
// On a target that is opaque everywhere (the frame, cleared to an opaque colour) an additive
// draw joins the normal batches: drawn with normal blending and an output alpha of 0, it adds
// its colour and leaves the alpha at 1, as additive blending does there. A custom blend may
// leave alpha below 1, so after one the pass keeps additive draws apart again.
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
  static constexpr int kLookBack = 64;
  // Merging out of painter's order and additive draws into normal batches, on by default;
  // off gives plain runs, each draw with its own blend (tests compare both).
  static void setReordering(bool on);
  static bool reordering();
  // The lean interpolation and the unblended opaque batches above, on by default; off
  // interpolates everything perspective correct and smooth, as shaders do unqualified, and
  // blends every batch (tests compare both).
  static void setFastPaths(bool on);
  static bool fastPaths();

  GlBatch();
  ~GlBatch() override;
  GlBatch(const GlBatch&) = delete;
  GlBatch& operator=(const GlBatch&) = delete;

  // Starts drawing into the bound framebuffer of `pw` x `ph` pixels, where content point
  // (originX, originY) is the top-left pixel and one content unit is `scale` pixels.
  // flipY: row 0 of the framebuffer is the top (render targets sampled as pictures).
  // opaque: every pixel of the target has alpha 1 now.
  void begin(int pw, int ph, float originX, float originY, float scale, bool flipY, bool opaque);
  void end();  // flushes

  void triangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                 const uint16_t* indices, int indexCount, const Material& material) override;
  void setStencil(StencilState s);
  StencilState stencil() const { return stencil_; }
  // Whether any mask was written since begin().
  bool stencilWritten() const { return stencilWritten_; }

  int drawCalls = 0;

 private:
  // Content-unit box, grown by a pixel on each side so rounding never hides a shared pixel.
  struct Box {
    float x0, y0, x1, y1;
    bool touches(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
  };
  // A batch's bounds: their union, and up to kParts boxes that cover its draws more tightly
  // (sprites of one sheet scattered over the screen would otherwise block every look-back).
  static constexpr int kParts = 4;
  struct Pending {
    const Texture* texture = nullptr;
    Material material;
    Box all{};
    Box parts[kParts]{};
    int partCount = 0;
    std::vector<uint32_t> idx;
    bool smooth = false;       // some triangle's corner colours differ
    bool translucent = false;  // some draw may leave alpha below 1
    bool touches(const Box& b) const;
    void add(const Box& b);
  };
  // What the GPU gets: a vertex and the factor of its output alpha (0 for an additive draw
  // in a normal batch, else 1).
  struct GpuVertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
    uint8_t alphaOut, pad[3];
  };
  Box boundsOf(const Vertex* vertices, int vertexCount) const;
  Pending& batchFor(const Texture* texture, const Material& material, const Box& bounds);
  void flush();
  // One GL program per effect; the batch's material (and the stencil writing) picks it, each
  // in three variants of interpolation: unqualified, lean smooth and lean with a flat colour.
  enum class Program { Plain, Exposure, Brightness, MaskWrite };
  static constexpr int kPrograms = 4;
  enum Interpolation { Reference, Smooth, Flat, kInterpolations };
  struct Shader {
    unsigned program = 0;
    int uProj = -1, uAmount = -1;
  };
  // GL state set so far in one flush, so unchanged state is not set again.
  struct Applied {
    unsigned texture = 0;
    bool blendSet = false;
    bool blending = true;
    BlendMode blend = BlendMode::Normal;
    BlendFactors factors;
    Program program = Program::Plain;
    Interpolation interpolation = Reference;
    bool programSet = false;
  };
  Program programFor(const Material& m) const;
  void applyState(const Pending& p, Applied& now);
  void applyStencil();
  Shader shaders_[kPrograms][kInterpolations];
  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
  std::vector<GpuVertex> verts_;  // of every pending batch
  std::vector<Pending> pending_;  // the first used_ are pending, in drawing order
  size_t used_ = 0;
  std::vector<uint32_t> scratch_, upload_;
  float margin_ = 1;  // one pixel in content units
  StencilState stencil_;
  bool stencilWritten_ = false;
  bool opaque_ = false;  // the target's alpha is 1 everywhere
};

}  // namespace eng
