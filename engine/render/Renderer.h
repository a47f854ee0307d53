#pragma once
// The window, its GL ES 3.0 context and the per-frame drawing of the stage.
//
// Made on first use of eng::renderer(); the game's main makes it once at start. Pictures and
// texts may be created before it: their pixels wait on the CPU until the first frame draws them.
//
// Every frame (Phase::Render) the stage is drawn into an offscreen framebuffer of the window's
// drawable size, then copied to the window and swapped; screenshots and pixelAt() read that
// framebuffer, so they see the last frame drawn (under the offscreen video driver the copy is
// skipped: no one sees that window). The content area (config.contentWidth x
// contentHeight) is scaled uniformly and centred; what the game draws past its edges (towards
// screenOriginX/Y) shows, the rest of the window stays black.
#include <memory>
#include <string>

#include "core/Engine.h"

struct SDL_Window;

namespace eng {

class Renderer {
 public:
  explicit Renderer(Engine& engine);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Null when the window could not be made (then nothing draws and nothing crashes).
  SDL_Window* window() const;
  bool ready() const;

  // The drawable became w x h pixels (also noticed by itself every frame).
  void resized(int w, int h);

  // Draws the stage into the frame buffer without showing it (tests).
  void renderNow();
  // renderNow() and show it in the window (under SDL's offscreen video driver, where nothing
  // can show, the frame stays in the frame buffer only).
  void present();
  // Whether the frames draw (on by default). Off, the frame hook draws nothing, so long
  // headless runs that look at no picture go at the speed of the game itself; screenshots then
  // show the last frame drawn before.
  void setDrawing(bool on) { drawing_ = on; }
  bool drawing() const { return drawing_; }

  // PNG of the last frame, the full drawable. False (and one log line) on failure.
  bool screenshot(const std::string& pngPath);
  // Colour of the last frame at a content point (premultiplied, 0..1); transparent black
  // outside the drawable or without a window.
  Color pixelAt(float contentX, float contentY);

  // Draws `obj` (with its own transform and alpha, ignoring its ancestors) into a new
  // texture of width x height content units at `pixelScale` pixels per unit (0: the screen's
  // scale). Content point (0,0) is the texture's top-left. Show it with newImage(parent,
  // texture, width, height).
  TexturePtr renderToTexture(const DisplayObject& obj, float width, float height, float pixelScale = 0);

  // Statistics of the last frame drawn.
  int drawCalls() const { return drawCalls_; }
  int spritesDrawn() const { return spritesDrawn_; }

  void setClearColor(Color c) { clear_ = c; }

 private:
  struct Impl;
  void drawNode(const DisplayObject& obj, const Affine& parentWorld, float parentAlpha);
  void drawMask(const Group::Mask& mask, const Affine& world);
  Engine& engine_;
  std::unique_ptr<Impl> impl_;
  Engine::HookId hook_ = 0;
  int drawCalls_ = 0, spritesDrawn_ = 0;
  Color clear_{0, 0, 0, 1};
  bool drawing_ = true;
};

inline Renderer& renderer() { return Engine::current().service<Renderer>(); }

}  // namespace eng
