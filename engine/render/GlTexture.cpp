/*
 * Keeps a picture's pixels in memory and makes its GL texture only when bind() needs it. A global
 * generation number tells contexts apart: a texture name counts only while its stored generation
 * matches, and a negative number means there is no context. Fixed pictures release their pixels
 * after the upload; updatable ones keep them, so write() can patch rows and a new context can be
 * filled again. packInto() copies a picture into a page, which is uploaded like any other
 * updatable texture.
 */
#include "render/GlTexture.h"
#include "render/Textures.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace eng {
namespace {
long g_generation = -1;
}

long currentGlGeneration() { return g_generation; }
void setGlGeneration(long g) { g_generation = g; }

namespace {
size_t g_textureBytes = 0;
// Four bytes per pixel. The total counts by size alone from construction to destruction, wherever
// the pixels are held.
size_t bytesOf(int w, int h) { return static_cast<size_t>(std::max(0, w)) * static_cast<size_t>(std::max(0, h)) * 4; }
}  // namespace

size_t textureMemoryBytes() { return g_textureBytes; }

GlTexture::GlTexture(int w, int h, std::vector<uint8_t> rgba, std::string lbl) : pixels_(std::move(rgba)) {
  width = w;
  height = h;
  g_textureBytes += bytesOf(w, h);
  label = std::move(lbl);
  premultiplied = true;
  // Starts false for an empty picture or too little data, and one pixel below full alpha then
  // clears it for good.
  opaque_ = w > 0 && h > 0 && pixels_.size() >= static_cast<size_t>(w) * h * 4;
  for (size_t i = 0; i + 3 < pixels_.size(); i += 4) {
    unsigned a = pixels_[i + 3];
    opaque_ = opaque_ && a == 255;
    // Rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100, and alpha 255 leaves
    // the colour unchanged.
    for (int c = 0; c < 3; ++c) pixels_[i + c] = static_cast<uint8_t>((pixels_[i + c] * a + 127) / 255);
  }
}

// Takes over an existing GL name, which the destructor deletes. No pixels are kept, so it cannot
// be uploaded again in a new context.
GlTexture::GlTexture(int w, int h, unsigned glId, std::string lbl) : id_(glId), generation_(g_generation) {
  width = w;
  height = h;
  g_textureBytes += bytesOf(w, h);
  label = std::move(lbl);
  premultiplied = true;
}

GlTexture::GlTexture(int w, int h, std::string lbl)
    : pixels_(static_cast<size_t>(std::max(0, w)) * std::max(0, h) * 4, 0), updatable_(true) {
  width = w;
  height = h;
  g_textureBytes += bytesOf(w, h);
  label = std::move(lbl);
  premultiplied = true;
}

void GlTexture::write(int x, int y, int w, int h, const uint8_t* px) {
  // A rectangle not wholly inside is dropped, not clipped. The bytes are stored as given, so they
  // must already be premultiplied.
  if (!updatable_ || !px || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > width || y + h > height) return;
  for (int r = 0; r < h; ++r)
    std::copy_n(px + static_cast<size_t>(r) * w * 4, static_cast<size_t>(w) * 4,
                pixels_.data() + (static_cast<size_t>(y + r) * width + x) * 4);
  // Equal ends mean nothing is dirty. Rows 2 to 5 and then 10 to 12 merge into 2 to 12, with the
  // unchanged rows between.
  if (dirtyFrom_ == dirtyTo_) {
    dirtyFrom_ = y;
    dirtyTo_ = y + h;
  } else {
    dirtyFrom_ = std::min(dirtyFrom_, y);
    dirtyTo_ = std::max(dirtyTo_, y + h);
  }
}

void GlTexture::packInto(GlTexture* page, std::shared_ptr<GlTexture> keepAlive, int x, int y) {
  // Needs the pixels in memory, so it has to run before the first bind() uploads and releases
  // them.
  if (!page || updatable_ || id_ || pixels_.size() != static_cast<size_t>(width) * height * 4) return;
  // The slot has a border of one pixel that repeats the picture's edge, so linear filtering at the
  // rim gives what clamping would and not a neighbour's colour.
  const int w = width + 2, h = height + 2;
  std::vector<uint8_t> slot(static_cast<size_t>(w) * h * 4);
  for (int sy = 0; sy < h; ++sy) {
    const int py = std::clamp(sy - 1, 0, height - 1);
    for (int sx = 0; sx < w; ++sx) {
      const int px = std::clamp(sx - 1, 0, width - 1);
      std::copy_n(&pixels_[(static_cast<size_t>(py) * width + px) * 4], 4, &slot[(static_cast<size_t>(sy) * w + sx) * 4]);
    }
  }
  page->write(x, y, w, h, slot.data());
  page_ = std::move(keepAlive);
  const float pw = static_cast<float>(page->width), ph = static_cast<float>(page->height);
  // The range leaves the border out: at x = 10 on a page 256 wide, a picture 20 wide spans 11/256
  // to 31/256.
  pageU0 = (x + 1) / pw;
  pageV0 = (y + 1) / ph;
  pageU1 = (x + 1 + width) / pw;
  pageV1 = (y + 1 + height) / ph;
}

GlTexture::~GlTexture() {
  g_textureBytes -= std::min(g_textureBytes, bytesOf(width, height));
  // A name from an earlier context may now belong to another texture, so only one of the current
  // generation is deleted.
  if (id_ && generation_ == g_generation && g_generation >= 0) {
    GLuint id = id_;
    glDeleteTextures(1, &id);
  }
}

static void applyWrap(TextureWrap w) {
  GLint mode = w == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

unsigned GlTexture::bind() {
  if (g_generation < 0) return 0;
  if (id_ && generation_ != g_generation) {
    if (!updatable_) return 0;  // made under a context that has gone
    id_ = 0;                    // the pixels are still here: upload them again
  }
  if (!id_ && updatable_) {
    upload();
    return id_;
  }
  if (!id_) {
    if (pixels_.empty() || width <= 0 || height <= 0) return 0;
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    // No mipmaps are made, and GL's default minifying filter would need them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    applyWrap(wrap);
    appliedWrap = wrap;
    // Swapping with an empty vector releases the memory, which clear() would keep reserved.
    std::vector<uint8_t>().swap(pixels_);
    id_ = id;
    generation_ = g_generation;
    return id_;
  }
  glBindTexture(GL_TEXTURE_2D, id_);
  if (dirtyTo_ > dirtyFrom_) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Whole rows go up, so the source is contiguous and needs no row length setting.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyFrom_, width, dirtyTo_ - dirtyFrom_, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels_.data() + static_cast<size_t>(dirtyFrom_) * width * 4);
    dirtyFrom_ = dirtyTo_ = 0;
  }
  if (appliedWrap != wrap) {
    applyWrap(wrap);
    appliedWrap = wrap;
  }
  return id_;
}

void GlTexture::upload() {
  if (width <= 0 || height <= 0) return;
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  applyWrap(wrap);
  appliedWrap = wrap;
  // The full upload already includes the rows written so far.
  dirtyFrom_ = dirtyTo_ = 0;
  id_ = id;
  generation_ = g_generation;
}

}  // namespace eng
