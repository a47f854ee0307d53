/*
 * Owns the window and GL context and draws the display tree into a framebuffer of its own. Each
 * frame, the render hook calls present(), which has renderNow() follow the drawable size, clear,
 * and walk the tree through the shared batch, then copies the result to the window. Screenshots
 * and single pixel reads take their data from that same framebuffer, and render targets reuse the
 * same walk with a temporary one. Everything hangs on a successful setup: until the batch exists,
 * ready() is false and the drawing calls return early.
 */
#include "render/Renderer.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Log.h"
#include "render/Geometry.h"
#include "render/GlBatch.h"
#include "render/GlTexture.h"
#include "render/Textures.h"

namespace eng {
namespace {
// Counts up and is not reset with a renderer, so a texture made under an earlier context cannot
// match the generation of a later one.
long g_nextGeneration = 0;

// Only sets state; the caller issues glClear(). The write masks are opened because glClear() obeys
// them, and a closed mask would leave old values in the buffer.
void clearDepthStencil() {
  glClearStencil(0);
  glStencilMask(0xff);
  glClearDepthf(1);
  glDepthMask(GL_TRUE);
}

// A colour buffer with a depth-stencil buffer; the stage is drawn here, then shown.
struct Target {
  GLuint fbo = 0, color = 0, stencil = 0;
  int w = 0, h = 0;
  // Leaves the new framebuffer bound. On false the GL objects still exist and destroy() must
  // release them. The contents are undefined until cleared.
  bool make(int width, int height, bool asTexture) {
    w = width;
    h = height;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    if (asTexture) {
      glGenTextures(1, &color);
      glBindTexture(GL_TEXTURE_2D, color);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    } else {
      glGenRenderbuffers(1, &color);
      glBindRenderbuffer(GL_RENDERBUFFER, color);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    }
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  // Keeps the colour texture when `keepTexture`: the caller owns it then.
  void destroy(bool asTexture, bool keepTexture = false) {
    // Zero names are skipped and the struct is reset at the end, so a target that was never made,
    // or is already destroyed, can pass through here again.
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (stencil) glDeleteRenderbuffers(1, &stencil);
    if (color && !keepTexture) {
      if (asTexture) glDeleteTextures(1, &color);
      else glDeleteRenderbuffers(1, &color);
    }
    *this = {};
  }
};
}  // namespace

struct Renderer::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // Another context (a tool's, SDL's own renderer in a benchmark) may have been made current
  // since the last frame; GL calls must go to ours.
  void makeCurrent() const {
    if (context && SDL_GL_GetCurrentContext() != context) SDL_GL_MakeCurrent(window, context);
  }
  bool videoInit = false;
  // Set only once the context exists, which makes it the sign that the renderer is ready.
  std::unique_ptr<GlBatch> batch;
  Target frame;
  // The drawable size at the last look; renderNow() compares against it to notice a resize.
  int seenDrawableW = 0, seenDrawableH = 0;
  bool invisible = false;
  bool stencilDirty = true;  // the frame buffer's stencil may not be all 0  // SDL's offscreen video driver: no one sees the window
  int sprites = 0;  // leaves drawn in the pass under way
};

Renderer::Renderer(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {
  const auto& cfg = engine.config();
  // SDL reads the driver hint when video starts, so it must be set before that, and is pointless
  // if video is already running.
  if (cfg.headless && !SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log(std::string("renderer: no video: ") + SDL_GetError());
    return;
  }
  impl_->videoInit = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  impl_->invisible = driver && std::string(driver) == "offscreen";
  // Context attributes must be set before the window is created, since SDL picks the window's
  // pixel format from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (!cfg.headless) flags |= SDL_WINDOW_RESIZABLE;
  impl_->window = SDL_CreateWindow(cfg.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   cfg.windowWidth, cfg.windowHeight, flags);
  if (!impl_->window) {
    log(std::string("renderer: no window: ") + SDL_GetError());
    return;
  }
  impl_->context = SDL_GL_CreateContext(impl_->window);
  // With the window gone and no batch, the renderer stays alive but not ready; videoInit remains
  // set, so the destructor still shuts the video subsystem down.
  if (!impl_->context) {
    log(std::string("renderer: no GL ES 3.0 context: ") + SDL_GetError());
    SDL_DestroyWindow(impl_->window);
    impl_->window = nullptr;
    return;
  }
  SDL_GL_MakeCurrent(impl_->window, impl_->context);
  SDL_GL_SetSwapInterval(cfg.headless ? 0 : 1);
  setGlGeneration(g_nextGeneration++);
  impl_->batch = std::make_unique<GlBatch>();
  int w = cfg.windowWidth, h = cfg.windowHeight;
  // On a high-DPI display the drawable is larger than the window: 800x600 at a factor of 2 has
  // 1600x1200 pixels.
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  impl_->seenDrawableW = w;
  impl_->seenDrawableH = h;
  resized(w, h);
  // The hook captures this object, so the destructor removes it before anything else.
  hook_ = engine.addFrameHook(Phase::Render, [this] {
    if (drawing_) present();
  });
}

Renderer::~Renderer() {
  if (hook_) engine_.removeFrameHook(hook_);
  // GL objects are released while their context is current. The generation then drops to -1, so
  // surviving textures see that no context is live, and only after that is the context deleted,
  // followed by its window.
  if (impl_->context) {
    SDL_GL_MakeCurrent(impl_->window, impl_->context);
    impl_->frame.destroy(false);
    impl_->batch.reset();
    setGlGeneration(-1);
    SDL_GL_DeleteContext(impl_->context);
  }
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  if (impl_->videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Window* Renderer::window() const { return impl_->window; }
bool Renderer::ready() const { return impl_->batch != nullptr; }

void Renderer::resized(int w, int h) {
  w = std::max(1, w);
  h = std::max(1, h);
  // Reported even without a window, so the engine's metrics have a size to work with.
  engine_.setPixelSize(w, h);
  if (!ready()) return;
  // An unchanged size keeps the buffer and its contents.
  if (impl_->frame.fbo && impl_->frame.w == w && impl_->frame.h == h) return;
  impl_->frame.destroy(false);
  if (!impl_->frame.make(w, h, false)) log("renderer: frame buffer incomplete");
  impl_->stencilDirty = true;
}

void Renderer::drawMask(const Group::Mask& mask, const Affine& world) {
  TexturePtr tex = textures().load(mask.path);
  // The mask is centred on its position in the group: a 100x60 picture spans -50..50 by -30..30
  // before scaling.
  float hw = tex->width / 2.0f, hh = tex->height / 2.0f;
  Vec2 p[4] = {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
  Affine m = world * Affine::trs(mask.x, mask.y, 0, mask.xScale, mask.yScale);
  drawQuad(*impl_->batch, tex.get(), Material{}, m, p, 0, 0, 1, 1, Rgba8{});
}

// Walks the tree depth first, so later children draw over earlier ones. Transform and alpha
// accumulate on the way down: a child at 0.5 in a group at 0.5 draws at 0.25. A hidden or fully
// transparent group ends the walk for everything below it.
void Renderer::drawNode(const DisplayObject& obj, const Affine& parentWorld, float parentAlpha) {
  if (obj.removed() || !obj.isVisible || obj.alpha <= 0) return;
  Affine world = parentWorld * obj.localTransform();
  float alpha = parentAlpha * std::min(obj.alpha, 1.0f);
  if (!obj.isGroup()) {
    obj.draw(*impl_->batch, world, alpha);
    ++impl_->sprites;
    return;
  }
  const auto& group = static_cast<const Group&>(obj);
  GlBatch& batch = *impl_->batch;
  StencilState outer = batch.stencil();
  // The stencil has 8 bits, so nesting stops at 255; a mask beyond that is ignored and its group
  // draws under the outer masks only.
  bool masked = group.mask && !group.mask->path.empty() && outer.depth < 255;
  if (masked) {
    // For an outermost mask the states run {0, +1} while its shape is drawn, {1, 0} for the
    // children, and {0, -1} when the shape is drawn again. A mask nested inside starts from depth
    // 1.
    batch.setStencil({outer.depth, +1});
    drawMask(*group.mask, world);
    batch.setStencil({outer.depth + 1, 0});
  }
  for (const auto& child : group.children()) drawNode(*child, world, alpha);
  // Drawing the same shape with the same transform takes back exactly what was added, so siblings
  // and the next frame find the stencil unchanged.
  if (masked) {
    batch.setStencil({outer.depth, -1});
    drawMask(*group.mask, world);
    batch.setStencil(outer);
  }
}

void Renderer::renderNow() {
  if (!ready()) return;
  // Must come before any GL call below, including those resized() makes.
  impl_->makeCurrent();
  int dw = 0, dh = 0;
  SDL_GL_GetDrawableSize(impl_->window, &dw, &dh);
  if (dw != impl_->seenDrawableW || dh != impl_->seenDrawableH) {
    impl_->seenDrawableW = dw;
    impl_->seenDrawableH = dh;
    resized(dw, dh);
  }
  const ContentMetrics& m = engine_.metrics();
  glBindFramebuffer(GL_FRAMEBUFFER, impl_->frame.fbo);
  // A scissor left enabled would confine the clear to its rectangle.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(clear_.r, clear_.g, clear_.b, clear_.a);
  // Masks leave the stencil as they found it, so it needs clearing only after a frame that
  // wrote it (and on a new buffer). Depth goes with it: clearing the packed buffer whole is a
  // plain fill, clearing stencil alone is not.
  if (impl_->stencilDirty) {
    clearDepthStencil();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  } else {
    glClear(GL_COLOR_BUFFER_BIT);
  }
  GlBatch& batch = *impl_->batch;
  batch.drawCalls = 0;
  impl_->sprites = 0;
  batch.begin(impl_->frame.w, impl_->frame.h, m.screenOriginX, m.screenOriginY, m.scale, false, clear_.a >= 1);
  drawNode(*engine_.stage().root(), Affine{}, 1.0f);
  batch.end();
  // Remembered for the next frame, which then decides how much to clear.
  impl_->stencilDirty = batch.stencilWritten();
  drawCalls_ = batch.drawCalls;
  spritesDrawn_ = impl_->sprites;
}

void Renderer::present() {
  if (!ready()) return;
  renderNow();
  if (impl_->invisible) {
    // An offscreen window shows nothing (reads use the frame buffer), and nothing else ends
    // its frames: without a flush software GL queued every frame's drawing, and the vertex
    // buffers with it, without end.
    glFlush();
    return;
  }
  int dw = impl_->seenDrawableW, dh = impl_->seenDrawableH;
  // The copy reads from our framebuffer and writes to 0, the window's own.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, impl_->frame.fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Pixel for pixel as a rule (the frame follows the drawable): a plain copy, which software
  // GL does far faster than a filtered one.
  const bool same = impl_->frame.w == dw && impl_->frame.h == dh;
  glBlitFramebuffer(0, 0, impl_->frame.w, impl_->frame.h, 0, 0, dw, dh, GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
  // Leaves our framebuffer bound for both reading and drawing again after the split binding.
  glBindFramebuffer(GL_FRAMEBUFFER, impl_->frame.fbo);
  SDL_GL_SwapWindow(impl_->window);
}

Color Renderer::pixelAt(float cx, float cy) {
  if (!ready()) return {0, 0, 0, 0};
  const ContentMetrics& m = engine_.metrics();
  // floor() rather than a plain cast: -0.5 must become -1 and be rejected below, while a cast
  // would turn it into pixel 0.
  int px = static_cast<int>(std::floor((cx - m.screenOriginX) * m.scale));
  int py = static_cast<int>(std::floor((cy - m.screenOriginY) * m.scale));
  if (px < 0 || py < 0 || px >= impl_->frame.w || py >= impl_->frame.h) return {0, 0, 0, 0};
  impl_->makeCurrent();
  uint8_t rgba[4] = {};
  glBindFramebuffer(GL_FRAMEBUFFER, impl_->frame.fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL counts rows from the bottom: in a 600 pixel high frame, row 0 from the top is read at 599.
  glReadPixels(px, impl_->frame.h - 1 - py, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return {rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f};
}

bool Renderer::screenshot(const std::string& path) {
  if (!ready()) {
    log("screenshot failed: no window");
    return false;
  }
  impl_->makeCurrent();
  int w = impl_->frame.w, h = impl_->frame.h;
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, impl_->frame.fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  std::vector<uint8_t> flipped(px.size());
  size_t row = static_cast<size_t>(w) * 4;
  // The rows arrive bottom first and the PNG wants the top first, so each is copied from the
  // opposite end.
  for (int y = 0; y < h; ++y) {
    uint8_t* dst = flipped.data() + row * y;
    std::copy_n(px.data() + row * (h - 1 - y), row, dst);
    for (int x = 0; x < w; ++x) dst[x * 4 + 3] = 255;  // the window is opaque
  }
  // The surface borrows the memory of `flipped`, which must outlive it.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(flipped.data(), w, h, 32, static_cast<int>(row),
                                                      SDL_PIXELFORMAT_RGBA32);
  bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) log("screenshot failed: " + path + ": " + SDL_GetError());
  if (s) SDL_FreeSurface(s);
  return ok;
}

// Sizes are rounded to whole pixels and are at least 1: 33.3 units at scale 1.5 make 49.95, so 50
// pixels.
TexturePtr Renderer::renderToTexture(const DisplayObject& obj, float width, float height, float pixelScale) {
  if (pixelScale <= 0) pixelScale = engine_.metrics().scale;
  int pw = std::max(1, static_cast<int>(std::lround(width * pixelScale)));
  int ph = std::max(1, static_cast<int>(std::lround(height * pixelScale)));
  // Without a context the caller still gets a texture of the right size, fully transparent.
  if (!ready()) return textures().fromPixels(pw, ph, std::vector<uint8_t>(size_t(pw) * ph * 4, 0), "render target");
  impl_->makeCurrent();
  Target t;
  if (!t.make(pw, ph, true)) log("renderer: render target incomplete");
  glClearColor(0, 0, 0, 0);
  clearDepthStencil();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  GlBatch& batch = *impl_->batch;
  // Saved and put back so that this extra pass does not count towards the frame's statistics.
  int calls = batch.drawCalls, sprites = impl_->sprites;
  batch.begin(pw, ph, 0, 0, pixelScale, true, false);
  drawNode(obj, Affine{}, 1.0f);
  batch.end();
  batch.drawCalls = calls;
  impl_->sprites = sprites;
  GLuint tex = t.color;
  // Frees the framebuffer and its depth-stencil buffer but keeps the colour texture, whose name
  // was saved above because destroy() zeroes the struct. The GlTexture returned below wraps it.
  t.destroy(true, true);
  glBindFramebuffer(GL_FRAMEBUFFER, impl_->frame.fbo);
  return std::make_shared<GlTexture>(pw, ph, tex, "render target");
}

}  // namespace eng
