/*
 * Turns triangle lists into few GL draws. triangles() copies vertices into one array shared by the
 * pending batches and appends indices to the batch that batchFor() picks by texture, material and
 * bounds. Nothing is drawn until flush() uploads both arrays and walks the batches in order, with
 * applyStencil() once and applyState() for each batch. A pass is begin(), then draws and stencil
 * changes, then end(); setStencil() and a full vertex array flush as well. The reordering and
 * fast-path switches are shared by all instances.
 */
#include "render/GlBatch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "core/Log.h"
#include "render/GlTexture.h"

namespace eng {
namespace {

// The sources are put together per interpolation variant: after the version line comes the
// extension a variant needs, and each varying gets its qualifier ("", "flat ", "noperspective "),
// the same in both stages.
struct Qualifiers {
  // Each string is empty or ends in a newline or a space, because it is pasted directly in front
  // of the next token.
  std::string extension, uv, colour;
};

// The colour is premultiplied by the plain vertex alpha and only the output alpha takes aAlphaOut,
// so a factor of 0 keeps the full colour contribution while writing no alpha.
std::string vertexSource(const Qualifiers& q) {
  return "#version 300 es\n" + q.extension + R"(layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aAlphaOut;
uniform vec4 uProj;  // scale x, scale y, offset x, offset y
)" + q.uv + "out vec2 vUv;\n" + q.colour + R"(out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = vec4(aColor.rgb * aColor.a, aColor.a * aAlphaOut);
  gl_Position = vec4(aPos * uProj.xy + uProj.zw, 0.0, 1.0);
}
)";
}

// One fragment program per effect, picked per batch, so the common path does nothing but
// sample and tint (software GL pays for every instruction of every fragment).
std::string fragmentSource(const Qualifiers& q, const char* effect) {
  // The effect text lands between sampling and output, so it works on `c`, already premultiplied
  // and tinted. The colour effects cap rgb at alpha to keep it a valid premultiplied colour: with
  // alpha 0.5, an exposure of 1 takes 0.3 to 0.6, which is cut to 0.5.
  return "#version 300 es\n" + q.extension + "precision mediump float;\n" + q.uv + "in vec2 vUv;\n" + q.colour +
         R"(in vec4 vColor;
uniform sampler2D uTex;
uniform float uAmount;
out vec4 outColor;
void main() {
  vec4 c = texture(uTex, vUv) * vColor;
)" + effect + "  outColor = c;\n}\n";
}

bool hasExtension(const char* name) {
  GLint n = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &n);
  for (GLint i = 0; i < n; ++i) {
    const auto* e = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    // Whole names are compared, so a longer extension name that merely contains this one is no
    // match.
    if (e && std::string(e) == name) return true;
  }
  return false;
}

// Indexed by GlBatch::Program.
const char* kFragmentBody[] = {
    // plain
    "",
    // exposure
    "  c.rgb = min(c.rgb * exp2(uAmount), vec3(c.a));\n",
    // brightness
    "  c.rgb = clamp(c.rgb + uAmount * c.a, vec3(0.0), vec3(c.a));\n",
    // mask writing: colour writes are off; only texels above zero alpha mark the stencil
    "  if (c.a <= 0.0) discard;\n",
};

GLuint compile(GLenum type, const char* src) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  // A failure is logged, cut to what fits the buffer, and the shader name is returned either way.
  if (!ok) {
    char buf[1024] = {};
    glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
    log(std::string("shader compile failed: ") + buf);
  }
  return s;
}

GLuint link(GLuint vs, GLuint fs) {
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char buf[1024] = {};
    glGetProgramInfoLog(p, sizeof buf, nullptr, buf);
    log(std::string("shader link failed: ") + buf);
  }
  // Once detached, a shader can be freed as soon as it is deleted, and the vertex shader stays
  // usable for the next link.
  glDetachShader(p, vs);
  glDetachShader(p, fs);
  return p;
}

}  // namespace

GlBatch::GlBatch() {
  // Every vertex has w = 1, so the perspective division changes nothing but costs software GL
  // a division per fragment; without the extension the lean variants keep it.
  const bool noPerspective = hasExtension("GL_NV_shader_noperspective_interpolation");
  const std::string lean = noPerspective ? "noperspective " : "";
  const std::string extension =
      noPerspective ? "#extension GL_NV_shader_noperspective_interpolation : require\n" : "";
  const Qualifiers qualifiers[kInterpolations] = {
      {"", "", ""},                      // Reference
      {extension, lean, lean},           // Smooth
      {extension, lean, "flat "},        // Flat
  };
  for (int k = 0; k < kInterpolations; ++k) {
    // One vertex shader serves all programs of a variant, so it is deleted only after the inner
    // loop.
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource(qualifiers[k]).c_str());
    for (int i = 0; i < kPrograms; ++i) {
      // `i` indexes both the effect texts and the Program enum, so the two orders have to match.
      GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource(qualifiers[k], kFragmentBody[i]).c_str());
      Shader& sh = shaders_[i][k];
      sh.program = link(vs, fs);
      glDeleteShader(fs);
      sh.uProj = glGetUniformLocation(sh.program, "uProj");
      // The location may be -1 where the effect does not read uAmount; applyState() sets it only
      // for the two effects that do.
      sh.uAmount = glGetUniformLocation(sh.program, "uAmount");
      // glUniform1i acts on the program in use. The sampler then keeps unit 0, the one begin()
      // makes active.
      glUseProgram(sh.program);
      glUniform1i(glGetUniformLocation(sh.program, "uTex"), 0);
    }
    glDeleteShader(vs);
  }

  GLuint ids[2];
  glGenVertexArrays(1, &vao_);
  glGenBuffers(2, ids);
  vbo_ = ids[0];
  ibo_ = ids[1];
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The index buffer binding is part of the vertex array object, so it is made while that is
  // bound. The vertex buffer is captured by the attribute pointers below.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glEnableVertexAttribArray(3);
  const auto at = [](size_t offset) { return reinterpret_cast<void*>(offset); };
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), at(offsetof(GpuVertex, x)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), at(offsetof(GpuVertex, u)));
  // Normalised bytes: 255 reaches the shader as 1.0, so the alphaOut values 0 and 255 become the
  // factors 0 and 1.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex), at(offsetof(GpuVertex, r)));
  glVertexAttribPointer(3, 1, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex), at(offsetof(GpuVertex, alphaOut)));
  glBindVertexArray(0);

  uint8_t white[4] = {255, 255, 255, 255};
  // A single white texel lets untextured draws use the same programs: it samples as 1 at every
  // coordinate, which leaves the vertex colour alone.
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// Names are freed in the current context, so it has to be the one they were made in.
GlBatch::~GlBatch() {
  GLuint bufs[2] = {vbo_, ibo_};
  glDeleteBuffers(2, bufs);
  glDeleteVertexArrays(1, &vao_);
  glDeleteTextures(1, &white_);
  for (const auto& variants : shaders_)
    for (const Shader& sh : variants) glDeleteProgram(sh.program);
}

namespace {
bool g_reordering = true;
bool g_fastPaths = true;
// Keeps one pass's pending vertices within a few megabytes; past this everything pending draws.
constexpr size_t kMaxPendingVertices = 1 << 18;

float area(float x0, float y0, float x1, float y1) { return (x1 - x0) * (y1 - y0); }

bool sameColour(const Vertex& a, const Vertex& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Whether each triangle (three indices each) has one colour at all its corners.
bool trianglesOfOneColour(const Vertex* v, const std::vector<uint32_t>& idx) {
  // The indices must be checked against the vertex count beforehand, as triangles() does when it
  // fills scratch_.
  for (size_t i = 0; i + 2 < idx.size(); i += 3)
    if (!sameColour(v[idx[i]], v[idx[i + 1]]) || !sameColour(v[idx[i]], v[idx[i + 2]])) return false;
  return true;
}

bool uvInside(const Vertex* v, int n) {
  // Allows 0.0001 past either edge for rounding. The test below negates "inside", so a NaN
  // coordinate counts as outside too.
  constexpr float lo = -1e-4f, hi = 1 + 1e-4f;
  for (int i = 0; i < n; ++i)
    if (!(v[i].u >= lo && v[i].u <= hi && v[i].v >= lo && v[i].v <= hi)) return false;
  return true;
}
}  // namespace

void GlBatch::setReordering(bool on) { g_reordering = on; }
bool GlBatch::reordering() { return g_reordering; }
void GlBatch::setFastPaths(bool on) { g_fastPaths = on; }
bool GlBatch::fastPaths() { return g_fastPaths; }

// The previous pass must have ended, since anything still pending would be drawn with this pass's
// projection and target. drawCalls is not reset here and goes on counting over passes.
void GlBatch::begin(int pw, int ph, float ox, float oy, float scale, bool flipY, bool opaque) {
  glViewport(0, 0, pw, ph);
  // Content x maps to (x - ox) * sx - 1. With 200 pixels, scale 2 and ox 10, sx is 0.02, so x = 10
  // gives -1 and x = 110 gives 1. Content y runs down while clip space runs up, hence the minus on
  // sy, which flipY removes.
  float sx = 2.0f * scale / pw, sy = 2.0f * scale / ph;
  float proj[4] = {sx, -sy, -1.0f - ox * sx, 1.0f + oy * sy};
  if (flipY) {
    proj[1] = sy;
    proj[3] = -1.0f - oy * sy;
  }
  for (const auto& variants : shaders_)
    for (const Shader& sh : variants) {
      // Uniform values belong to a program, so each one needs its own copy of the projection
      // before a batch can pick it.
      glUseProgram(sh.program);
      glUniform4fv(sh.uProj, 1, proj);
    }
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  stencil_ = {};
  stencilWritten_ = false;
  opaque_ = opaque;
  // At scale 2 a pixel is 0.5 content units; a scale of zero or less falls back to 1 instead of
  // dividing by it.
  margin_ = scale > 0 ? 1.0f / scale : 1.0f;
}

void GlBatch::end() {
  // Drawing comes first because applyStencil() sets the colour mask and stencil test for it; both
  // are then put back so that later GL work is not masked.
  flush();
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_STENCIL_TEST);
}

void GlBatch::setStencil(StencilState s) {
  if (s == stencil_) return;
  // Pending draws belong to the old state, and flush() reads stencil_ for the test, the colour
  // mask and the program, so the new value may be stored only afterwards.
  flush();
  stencil_ = s;
}

// Needs at least one vertex. It covers every vertex given, indexed or not, so the box may be
// larger than what is drawn but not smaller.
GlBatch::Box GlBatch::boundsOf(const Vertex* v, int n) const {
  float x0 = v[0].x, y0 = v[0].y, x1 = x0, y1 = y0;
  bool finite = true;
  for (int i = 0; i < n; ++i) {
    float x = v[i].x, y = v[i].y;
    // Comparisons with NaN are false, so the minimum and maximum could hide one; finiteness is
    // tracked apart.
    finite &= std::isfinite(x) && std::isfinite(y);
    x0 = std::min(x0, x);
    x1 = std::max(x1, x);
    y0 = std::min(y0, y);
    y1 = std::max(y1, y);
  }
  if (!finite) {  // no telling where it lands: it overlaps everything
    constexpr float inf = std::numeric_limits<float>::infinity();
    return {-inf, -inf, inf, inf};
  }
  return {x0 - margin_, y0 - margin_, x1 + margin_, y1 + margin_};
}

bool GlBatch::Pending::touches(const Box& b) const {
  // The union is a cheap first test. Touching it is not enough, as it can span gaps between the
  // parts.
  if (!all.touches(b)) return false;
  for (int i = 0; i < partCount; ++i)
    if (parts[i].touches(b)) return true;
  return false;
}

void GlBatch::Pending::add(const Box& b) {
  // A reused slot still has the union of its former draws here, so the first box replaces it.
  if (partCount == 0) all = b;
  all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1), std::max(all.y1, b.y1)};
  if (partCount < kParts) {
    parts[partCount++] = b;
    return;
  }
  // Full: grow the part that grows least.
  int best = 0;
  // For an infinite box no growth is below this start value, so part 0 takes it and from then on
  // touches everything.
  float bestGrowth = std::numeric_limits<float>::infinity();
  for (int i = 0; i < kParts; ++i) {
    const Box& p = parts[i];
    float grown = area(std::min(p.x0, b.x0), std::min(p.y0, b.y0), std::max(p.x1, b.x1), std::max(p.y1, b.y1));
    // Added area decides, not final size: widening a 100 x 10 part to 110 x 10 adds 100, while
    // stretching a 10 x 10 part to 30 x 10 adds 200, so the larger part takes the box.
    float growth = grown - area(p.x0, p.y0, p.x1, p.y1);
    if (growth < bestGrowth) {
      bestGrowth = growth;
      best = i;
    }
  }
  Box& p = parts[best];
  p = {std::min(p.x0, b.x0), std::min(p.y0, b.y0), std::max(p.x1, b.x1), std::max(p.y1, b.y1)};
}

// The returned reference holds only until the next call, which may grow pending_ and move its
// elements. Joining the newest batch needs no overlap test, as it changes no order.
GlBatch::Pending& GlBatch::batchFor(const Texture* texture, const Material& material, const Box& bounds) {
  auto same = [&](const Pending& p) { return p.texture == texture && p.material == material; };
  if (used_ > 0 && same(pending_[used_ - 1])) return pending_[used_ - 1];
  if (g_reordering && used_ > 1) {
    // The newest batch differs; look further back while nothing in between overlaps.
    size_t stop = used_ > static_cast<size_t>(kLookBack) ? used_ - kLookBack : 0;
    // The draw would also pass the newest batch, so that one must not touch it either. With 100
    // batches pending, the loop then tries indices 98 down to 36.
    if (!pending_[used_ - 1].touches(bounds))
      for (size_t j = used_ - 1; j-- > stop;) {
        // The match is tested before the overlap: a draw may overlap the batch it joins, because
        // it lands after that batch's own triangles, but it may not pass one it overlaps.
        if (same(pending_[j])) return pending_[j];
        if (pending_[j].touches(bounds)) break;
      }
  }
  // Slots past used_ are left from earlier flushes and are reused along with the capacity of their
  // index vectors, so their state is reset below; add() renews the bounds once partCount is 0.
  if (used_ == pending_.size()) pending_.emplace_back();
  Pending& p = pending_[used_++];
  p.texture = texture;
  p.material = material;
  p.partCount = 0;
  p.idx.clear();
  p.smooth = false;
  p.translucent = false;
  return p;
}

void GlBatch::triangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                        const uint16_t* indices, int indexCount, const Material& material) {
  if (!vertices || vertexCount <= 0) return;
  scratch_.clear();
  if (indices) {
    // One or two indices left over at the end form no triangle and are ignored, as are leftover
    // vertices in the unindexed case.
    for (int i = 0; i + 2 < indexCount; i += 3) {
      if (indices[i] >= vertexCount || indices[i + 1] >= vertexCount || indices[i + 2] >= vertexCount)
        continue;  // a bad index drops its triangle, never reads past the vertices
      for (int k = 0; k < 3; ++k) scratch_.push_back(indices[i + k]);
    }
  } else {
    for (int i = 0; i + 2 < vertexCount; i += 3)
      for (int k = 0; k < 3; ++k) scratch_.push_back(static_cast<uint32_t>(i + k));
  }
  if (scratch_.empty()) return;
  // This must come before batchFor() and `base`, because a flush empties the batches and the
  // vertex array. The limit is 262,144 vertices of 24 bytes, about 6 MB; a single larger draw
  // still goes in whole.
  if (verts_.size() + static_cast<size_t>(vertexCount) > kMaxPendingVertices) flush();
  // A packed picture draws from its page when clamping there gives what clamping the picture
  // alone would: coordinates inside the picture and no repeat.
  const auto* picture = texture ? dynamic_cast<const GlTexture*>(texture) : nullptr;
  const GlTexture* packed = picture;
  if (packed && (!packed->page() || packed->wrap != TextureWrap::Clamp || !uvInside(vertices, vertexCount)))
    packed = nullptr;
  if (material.blend == BlendMode::Custom) opaque_ = false;
  // Only the plain program qualifies: the colour effects cap rgb at the output alpha, which would
  // be 0 here and turn the draw black.
  const bool addAsNormal = g_reordering && opaque_ && material.blend == BlendMode::Add && stencil_.write == 0 &&
                           programFor(material) == Program::Plain;
  Material joined = material;
  if (addAsNormal) joined.blend = BlendMode::Normal;
  Box bounds = boundsOf(vertices, vertexCount);
  // Pictures on one page use that page as their key, so they can share a batch.
  Pending& batch = batchFor(packed ? packed->page() : texture, joined, bounds);
  batch.add(bounds);
  if (!batch.smooth && !trianglesOfOneColour(vertices, scratch_)) batch.smooth = true;
  // Opaque: what it samples is opaque (a packed picture is sampled inside itself only, an
  // unpacked one clamps or repeats its own pixels) and every vertex keeps full alpha.
  if (!batch.translucent) {
    // An additive draw in a normal batch counts as translucent, since it needs blending to add to
    // what is there. One such draw settles the flag for the whole batch.
    bool opaque = joined.blend == BlendMode::Normal && !addAsNormal && stencil_.write == 0 &&
                  (texture ? picture && picture->opaque() : true);
    for (int i = 0; opaque && i < vertexCount; ++i) opaque = vertices[i].a == 255;
    batch.translucent = !opaque;
  }
  auto base = static_cast<uint32_t>(verts_.size());
  const uint8_t alphaOut = addAsNormal ? 0 : 255;
  float u0 = 0, v0 = 0, du = 1, dv = 1;
  if (packed) {
    u0 = packed->pageU0;
    v0 = packed->pageV0;
    du = packed->pageU1 - u0;
    dv = packed->pageV1 - v0;
  }
  for (int i = 0; i < vertexCount; ++i) {
    const Vertex& s = vertices[i];
    float u = s.u, v = s.v;
    if (packed) {
      // Maps the picture's 0..1 range to its place on the page: with a page range of 0.25 to 0.5,
      // u = 0.5 becomes 0.375.
      u = u0 + u * du;
      v = v0 + v * dv;
    }
    verts_.push_back({s.x, s.y, u, v, s.r, s.g, s.b, s.a, alphaOut, {}});
  }
  // Indices count from the start of the shared array: with 100 vertices already there, index 2
  // becomes 102, whichever batch it joins.
  for (uint32_t i : scratch_) batch.idx.push_back(base + i);
}

// Mask writing overrides any effect. An amount of 0 would change nothing, so it takes the cheaper
// program, which also lets such an additive draw join a normal batch.
GlBatch::Program GlBatch::programFor(const Material& m) const {
  if (stencil_.write != 0) return Program::MaskWrite;
  switch (m.effect) {
    case FillEffect::None: return Program::Plain;
    case FillEffect::Exposure: return m.effectAmount == 0 ? Program::Plain : Program::Exposure;
    case FillEffect::Brightness: return m.effectAmount == 0 ? Program::Plain : Program::Brightness;
  }
  return Program::Plain;
}

void GlBatch::applyState(const Pending& p, Applied& now) {
  // Texture.
  GLuint tex = white_;
  if (p.texture) {
    // The cast drops const because bind() may upload and change the texture's own state. It is
    // called even for the texture bound last, as there may be new rows or a new wrap mode; a
    // result of 0 falls back to white.
    auto* gt = const_cast<GlTexture*>(dynamic_cast<const GlTexture*>(p.texture));
    GLuint id = gt ? gt->bind() : 0;  // binds it (and may upload it)
    tex = id ? id : white_;
    if (!id) glBindTexture(GL_TEXTURE_2D, tex);
  } else if (now.texture != tex) {
    glBindTexture(GL_TEXTURE_2D, tex);
  }
  now.texture = tex;

  // Blend: off for a batch of opaque draws.
  const Material& material = p.material;
  const bool blending = p.translucent || !g_fastPaths || material.blend != BlendMode::Normal;
  // What GL has set is not assumed at the start of a flush, so the first batch sets both the
  // switch and the factors.
  if (!now.blendSet || now.blending != blending) {
    if (blending) glEnable(GL_BLEND);
    else glDisable(GL_BLEND);
    now.blending = blending;
  }
  if (!now.blendSet || now.blend != material.blend ||
      (material.blend == BlendMode::Custom && !(now.factors == material.factors))) {
    // Apart from Custom, the modes share their alpha factors, which keep an opaque target opaque:
    // a + (1 - a) * 1 = 1. Multiply with an opaque source of 0.5 over 0.8 gives 0.4.
    switch (material.blend) {
      case BlendMode::Normal:
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
      case BlendMode::Add:
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
      case BlendMode::Multiply:
        glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
      case BlendMode::Screen:
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
      case BlendMode::Custom: {
        const auto& f = material.factors;
        glBlendFuncSeparate(f.srcColor, f.dstColor, f.srcAlpha, f.dstAlpha);
        break;
      }
    }
    now.blend = material.blend;
    now.factors = material.factors;
    now.blendSet = true;
  }

  // Program and its effect amount.
  Program prog = programFor(material);
  const Interpolation interpolation = !g_fastPaths ? Reference : p.smooth ? Smooth : Flat;
  const Shader& sh = shaders_[static_cast<int>(prog)][interpolation];
  if (!now.programSet || now.program != prog || now.interpolation != interpolation) {
    glUseProgram(sh.program);
    now.program = prog;
    now.interpolation = interpolation;
    now.programSet = true;
  }
  // Set for each batch and not just on a program change, since two batches of one effect can
  // differ in amount.
  if (prog == Program::Exposure || prog == Program::Brightness) glUniform1f(sh.uAmount, material.effectAmount);
}

void GlBatch::applyStencil() {
  if (stencil_.write == 0 && stencil_.depth == 0) {
    // Outside every mask the test always passes (the buffer is cleared to 0); software GL
    // still pays for it on every fragment, so it is off.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    return;
  }
  glEnable(GL_STENCIL_TEST);
  if (stencil_.write != 0) stencilWritten_ = true;
  if (stencil_.write == 0) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, stencil_.depth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  } else {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Only pixels at the expected level change, which keeps a nested mask inside its parent. At
    // depth 2, raising turns 2 into 3 and lowering turns 3 back into 2.
    int ref = stencil_.write > 0 ? stencil_.depth : stencil_.depth + 1;
    glStencilFunc(GL_EQUAL, ref, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, stencil_.write > 0 ? GL_INCR : GL_DECR);
  }
}

void GlBatch::flush() {
  if (used_ == 0) {
    verts_.clear();
    return;
  }
  // One upload for the lot; each batch draws its slice of the index buffer.
  upload_.clear();
  // The slices lie end to end in drawing order, which the running `offset` below relies on.
  for (size_t i = 0; i < used_; ++i) upload_.insert(upload_.end(), pending_[i].idx.begin(), pending_[i].idx.end());
  // This goes first because the vertex array object decides which buffer the index upload below
  // fills.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts_.size() * sizeof(GpuVertex)), verts_.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(upload_.size() * sizeof(uint32_t)), upload_.data(), GL_STREAM_DRAW);
  applyStencil();
  glBlendEquation(GL_FUNC_ADD);
  Applied now;
  size_t offset = 0;
  for (size_t i = 0; i < used_; ++i) {
    Pending& p = pending_[i];
    if (p.idx.empty()) continue;
    applyState(p, now);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(p.idx.size()), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(offset * sizeof(uint32_t)));
    offset += p.idx.size();
    ++drawCalls;
    p.idx.clear();
  }
  // begin() turned blending on for the pass, and the last batch may have been opaque, so it is
  // restored.
  if (!now.blending) glEnable(GL_BLEND);
  glBindVertexArray(0);
  verts_.clear();
  used_ = 0;
}

}  // namespace eng
