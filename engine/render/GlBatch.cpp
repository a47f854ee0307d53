#include "render/GlBatch.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "core/Log.h"
#include "render/GlTexture.h"

namespace eng {
namespace {

const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec4 uProj;  // scale x, scale y, offset x, offset y
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  gl_Position = vec4(aPos * uProj.xy + uProj.zw, 0.0, 1.0);
}
)";

const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uEffect;
uniform float uAmount;
uniform float uMaskCut;  // >= 0 while writing a mask: drop texels at or below this alpha
out vec4 outColor;
void main() {
  vec4 c = texture(uTex, vUv) * vColor;
  if (uMaskCut >= 0.0 && c.a <= uMaskCut) discard;
  if (uEffect == 1) c.rgb = min(c.rgb * exp2(uAmount), vec3(c.a));
  else if (uEffect == 2) c.rgb = clamp(c.rgb + uAmount * c.a, vec3(0.0), vec3(c.a));
  outColor = c;
}
)";

GLuint compile(GLenum type, const char* src) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char buf[1024] = {};
    glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
    log(std::string("shader compile failed: ") + buf);
  }
  return s;
}

}  // namespace

GlBatch::GlBatch() {
  GLuint vs = compile(GL_VERTEX_SHADER, kVertex), fs = compile(GL_FRAGMENT_SHADER, kFragment);
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  uProj_ = glGetUniformLocation(program_, "uProj");
  uTex_ = glGetUniformLocation(program_, "uTex");
  uEffect_ = glGetUniformLocation(program_, "uEffect");
  uAmount_ = glGetUniformLocation(program_, "uAmount");
  uMaskCut_ = glGetUniformLocation(program_, "uMaskCut");

  GLuint ids[2];
  glGenVertexArrays(1, &vao_);
  glGenBuffers(2, ids);
  vbo_ = ids[0];
  ibo_ = ids[1];
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
  glBindVertexArray(0);

  uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlBatch::~GlBatch() {
  GLuint bufs[2] = {vbo_, ibo_};
  glDeleteBuffers(2, bufs);
  glDeleteVertexArrays(1, &vao_);
  glDeleteTextures(1, &white_);
  glDeleteProgram(program_);
}

void GlBatch::begin(int pw, int ph, float ox, float oy, float scale, bool flipY) {
  glViewport(0, 0, pw, ph);
  glUseProgram(program_);
  float sx = 2.0f * scale / pw, sy = 2.0f * scale / ph;
  if (flipY) glUniform4f(uProj_, sx, sy, -1.0f - ox * sx, -1.0f - oy * sy);
  else glUniform4f(uProj_, sx, -sy, -1.0f - ox * sx, 1.0f + oy * sy);
  glUniform1i(uTex_, 0);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_STENCIL_TEST);
  stencil_ = {};
  haveState_ = false;
}

void GlBatch::end() {
  flush();
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_STENCIL_TEST);
}

void GlBatch::setStencil(StencilState s) {
  if (s == stencil_) return;
  flush();
  stencil_ = s;
  haveState_ = false;
}

void GlBatch::triangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                        const uint16_t* indices, int indexCount, const Material& material) {
  if (!vertices || vertexCount <= 0) return;
  if (!haveState_ || texture != texture_ || !(material == material_)) {
    flush();
    texture_ = texture;
    material_ = material;
    haveState_ = true;
  }
  auto base = static_cast<uint32_t>(verts_.size());
  verts_.insert(verts_.end(), vertices, vertices + vertexCount);
  if (indices) {
    for (int i = 0; i + 2 < indexCount; i += 3) {
      if (indices[i] >= vertexCount || indices[i + 1] >= vertexCount || indices[i + 2] >= vertexCount)
        continue;  // a bad index drops its triangle, never reads past the vertices
      for (int k = 0; k < 3; ++k) idx_.push_back(base + indices[i + k]);
    }
  } else {
    for (int i = 0; i + 2 < vertexCount; i += 3) {
      idx_.push_back(base + i);
      idx_.push_back(base + i + 1);
      idx_.push_back(base + i + 2);
    }
  }
}

void GlBatch::applyState() {
  // Texture.
  GLuint tex = white_;
  if (texture_) {
    auto* gt = const_cast<GlTexture*>(dynamic_cast<const GlTexture*>(texture_));
    GLuint id = gt ? gt->bind() : 0;
    tex = id ? id : white_;
  }
  glBindTexture(GL_TEXTURE_2D, tex);

  // Blend.
  switch (material_.blend) {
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
      const auto& f = material_.factors;
      glBlendFuncSeparate(f.srcColor, f.dstColor, f.srcAlpha, f.dstAlpha);
      break;
    }
  }
  glBlendEquation(GL_FUNC_ADD);
  glUniform1i(uEffect_, static_cast<int>(material_.effect));
  glUniform1f(uAmount_, material_.effectAmount);

  // Stencil.
  if (stencil_.write == 0) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, stencil_.depth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glUniform1f(uMaskCut_, -1.0f);
  } else {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    int ref = stencil_.write > 0 ? stencil_.depth : stencil_.depth + 1;
    glStencilFunc(GL_EQUAL, ref, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, stencil_.write > 0 ? GL_INCR : GL_DECR);
    glUniform1f(uMaskCut_, 0.0f);
  }
}

void GlBatch::flush() {
  if (idx_.empty()) {
    verts_.clear();
    return;
  }
  applyState();
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts_.size() * sizeof(Vertex)), verts_.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx_.size() * sizeof(uint32_t)), idx_.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(idx_.size()), GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  ++drawCalls;
  verts_.clear();
  idx_.clear();
}

}  // namespace eng
