/*
 * Plays frame sequences cut from an image sheet. The first successful play() enters the sprite in
 * a per-engine clock, whose frame hook passes the elapsed time to advance(); that moves the frame
 * index, counts loops and reports them through onEvent. draw() then maps the current frame to a
 * sheet cell and emits one quad. The clock drops a sprite once it is destroyed or removed, while a
 * paused one stays listed and ignores the time.
 */
#include "render/Sprite.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "render/Geometry.h"

namespace eng {
namespace {

// Advances every playing sprite once per frame; holds them weakly.
class SpriteClock {
 public:
  explicit SpriteClock(Engine& e) : engine_(e) {
    hook_ = e.addFrameHook(Phase::EnterFrame, [this] { tick(); }, FrameOrder::kSprites);
  }
  // The hook captures this, so it must go before the clock does.
  ~SpriteClock() { engine_.removeFrameHook(hook_); }
  void add(std::weak_ptr<Sprite> s) { sprites_.push_back(std::move(s)); }

 private:
  void tick() {
    double dt = engine_.frameDelta();
    // Iterates over a copy because an onEvent handler may play() another sprite, which appends to
    // sprites_ and could invalidate the iteration. A sprite added that way first advances on the
    // next frame.
    auto snapshot = sprites_;
    for (auto& w : snapshot)
      if (auto s = w.lock(); s && !s->removed()) s->advance(dt);
    std::erase_if(sprites_, [](const std::weak_ptr<Sprite>& w) {
      auto s = w.lock();
      return !s || s->removed();
    });
  }
  Engine& engine_;
  Engine::HookId hook_ = 0;
  std::vector<std::weak_ptr<Sprite>> sprites_;
};

const std::string kNoName;
}  // namespace

Sprite::Sprite(TexturePtr t, const SheetOptions& o, std::vector<SpriteSequence> seqs)
    : sheet(std::move(t)), opts_(o), seqs_(std::move(seqs)) {
  if (opts_.frameWidth <= 0) opts_.frameWidth = sheet ? sheet->width : 1;
  if (opts_.frameHeight <= 0) opts_.frameHeight = sheet ? sheet->height : 1;
  if (opts_.numFrames <= 0) opts_.numFrames = 1;
  // Keeps seqs_ non-empty, which current() relies on when it indexes without a check.
  if (seqs_.empty()) seqs_.push_back({"default", {}, 1, opts_.numFrames, 0, 0});
}

const SpriteSequence* Sprite::current() const { return &seqs_[seq_]; }

int Sprite::numFrames() const {
  const auto* s = current();
  return s->frames.empty() ? std::max(1, s->count) : static_cast<int>(s->frames.size());
}

// Turns the 0-based frame_ into a 1-based sheet frame: start 5 with frame_ 2 gives 7. The clamp
// keeps a sequence that names frames beyond the sheet within 1..numFrames.
int Sprite::sheetFrame() const {
  const auto* s = current();
  int f = s->frames.empty() ? s->start + frame_ : s->frames[frame_];
  return std::clamp(f, 1, opts_.numFrames);
}

const std::string& Sprite::sequence() const { return seqs_.empty() ? kNoName : current()->name; }

void Sprite::play() {
  if (removed()) return;
  if (!registered_ && Engine::exists()) {
    // Registering needs a shared_ptr owner for the sprite. Without one it stays unregistered and
    // the next play() tries again; registered_ keeps it from being listed, and so advanced, twice.
    if (auto self = std::dynamic_pointer_cast<Sprite>(weak_from_this().lock())) {
      Engine::current().service<SpriteClock>().add(self);
      registered_ = true;
    }
  }
  // Playing again after the last loop ended starts over.
  if (!playing_ && current()->loopCount > 0 && loops_ >= current()->loopCount) {
    loops_ = 0;
    frame_ = 0;
    elapsed_ = 0;
  }
  playing_ = true;
}

void Sprite::pause() { playing_ = false; }

void Sprite::setSequence(const std::string& name) {
  for (int i = 0; i < static_cast<int>(seqs_.size()); ++i)
    if (seqs_[i].name == name) {
      seq_ = i;
      frame_ = 0;
      loops_ = 0;
      elapsed_ = 0;
      playing_ = false;
      return;
    }
}

// Out-of-range numbers go to the nearest frame. Clearing elapsed_ gives the chosen frame its full
// time; the loop count and the playing state stay as they are.
void Sprite::setFrame(int f) {
  frame_ = std::clamp(f - 1, 0, numFrames() - 1);
  elapsed_ = 0;
}

void Sprite::advance(double ms) {
  if (!playing_) return;
  int n = numFrames();
  const auto* s = current();
  // A sequence of 800 ms with 8 frames gives 100 ms each.
  double perFrame = s->time > 0 ? s->time / n : (Engine::exists() ? Engine::current().frameInterval() : 1000.0 / 60);
  elapsed_ += ms;
  // A long delta steps several frames: at 100 ms each, 250 ms moves two and carries 50 over. The
  // small slack keeps rounding from delaying a frame that is due.
  while (elapsed_ + 1e-6 >= perFrame && playing_) {
    elapsed_ -= perFrame;
    if (frame_ + 1 < n) {
      ++frame_;
      continue;
    }
    ++loops_;
    if (s->loopCount > 0 && loops_ >= s->loopCount) {
      // State is settled before the handler runs, so a play() from inside it starts over. frame_
      // is left alone, so the last frame stays on screen.
      playing_ = false;
      elapsed_ = 0;
      if (onEvent) errorBoundary().run("sprite", [&] { onEvent(*this, "ended"); });
      return;
    }
    frame_ = 0;
    if (onEvent) errorBoundary().run("sprite", [&] { onEvent(*this, "loop"); });
  }
}

Bounds Sprite::localBounds() const {
  float w = static_cast<float>(opts_.frameWidth), h = static_cast<float>(opts_.frameHeight);
  Bounds b;
  b.add(Vec2{-anchorX * w, -anchorY * h});
  b.add(Vec2{(1 - anchorX) * w, (1 - anchorY) * h});
  return b;
}

void Sprite::draw(DrawContext& ctx, const Affine& world, float alpha) const {
  if (!sheet || sheet->width <= 0 || sheet->height <= 0) return;
  Rgba8 c = toRgba8(fill, alpha);
  if (c.a == 0) return;
  float w = static_cast<float>(opts_.frameWidth), h = static_cast<float>(opts_.frameHeight);
  int cols = std::max(1, sheet->width / opts_.frameWidth);
  // Cells count row by row: with 4 columns, sheet frame 6 has i = 5, so column 1, row 1.
  int i = sheetFrame() - 1, col = i % cols, row = i / cols;
  float u0 = col * w / sheet->width, v0 = row * h / sheet->height;
  float u1 = u0 + w / sheet->width, v1 = v0 + h / sheet->height;
  float x0 = -anchorX * w, y0 = -anchorY * h;
  Vec2 p[4] = {{x0, y0}, {x0, y0 + h}, {x0 + w, y0 + h}, {x0 + w, y0}};
  drawQuad(ctx, sheet.get(), material, world, p, u0, v0, u1, v1, c);
}

}  // namespace eng
