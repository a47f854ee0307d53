#include "render/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/Engine.h"
#include "core/Log.h"
#include "render/Fonts.h"
#include "render/Geometry.h"
#include "render/Textures.h"

namespace eng {

Text::Text(const TextOptions& o) : text_(o.text), font_(o.font), size_(o.fontSize), wrap_(o.width), align_(o.align) {
  x = o.x;
  y = o.y;
}

namespace {

// Longer than any text the game shows by far; a longer one is cut (wrapping a text of many
// thousand words takes minutes and gigabytes).
constexpr size_t kMaxTextBytes = 4000;

// `text` cut to at most kMaxTextBytes, at a character boundary.
std::string limited(const std::string& text) {
  if (text.size() <= kMaxTextBytes) return text;
  size_t end = kMaxTextBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  log("text: cut a text of " + std::to_string(text.size()) + " bytes to " + std::to_string(end));
  return text.substr(0, end);
}

bool hasInk(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
}

// The text drawn with `f` as RGBA32, or null.
SDL_Surface* renderWith(TTF_Font* f, const std::string& text, TextAlign align, int boxPx) {
  TTF_SetFontWrappedAlign(f, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                             : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                         : TTF_WRAPPED_ALIGN_LEFT);
  SDL_Surface* raw = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                    static_cast<Uint32>(boxPx));
  if (!raw) return nullptr;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  return s;
}

bool blank(SDL_Surface* s) {
  SDL_LockSurface(s);
  bool none = true;
  for (int yy = 0; yy < s->h && none; ++yy) {
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(yy) * s->pitch;
    for (int xx = 0; xx < s->w; ++xx)
      if (row[xx * 4 + 3] != 0) {
        none = false;
        break;
      }
  }
  SDL_UnlockSurface(s);
  return none;
}

}  // namespace

void Text::rasterise() const {
  float scale = Engine::exists() ? Engine::current().metrics().scale : 1.0f;
  if (scale <= 0) scale = 1;
  Key k{text_, font_, size_, wrap_, scale, align_};
  if (haveRaster_ && k == key_) return;
  key_ = k;
  haveRaster_ = true;
  texture_.reset();
  w_ = h_ = 0;
  if (!Engine::exists()) return;
  const int px = static_cast<int>(std::lround(size_ * scale));
  TTF_Font* f = fonts().get(font_, px);
  if (!f) return;
  int boxPx = wrap_ > 0 ? std::max(1, static_cast<int>(std::lround(wrap_ * scale))) : 0;
  if (text_.empty()) {
    w_ = wrap_ > 0 ? wrap_ : 0;
    h_ = TTF_FontLineSkip(f) / scale;
    return;
  }
  const std::string shown = limited(text_);
  SDL_Surface* s = renderWith(f, shown, align_, boxPx);
  // A font that opens but draws nothing would leave the text invisible and untappable.
  if (hasInk(shown) && (!s || blank(s))) {
    if (s) SDL_FreeSurface(s);
    s = nullptr;
    fonts().markBlank(font_);
    if (TTF_Font* fallback = fonts().get(font_, px); fallback && fallback != f) s = renderWith(fallback, shown, align_, boxPx);
  }
  if (!s) return;
  // With a wrap width the text sits in a box of that width, aligned inside it.
  int outW = std::max(boxPx, s->w), outH = s->h;
  int ox = 0;
  if (align_ == TextAlign::Center) ox = (outW - s->w) / 2;
  else if (align_ == TextAlign::Right) ox = outW - s->w;
  std::vector<uint8_t> pixels(static_cast<size_t>(outW) * outH * 4, 0);
  SDL_LockSurface(s);
  for (int yy = 0; yy < s->h; ++yy)
    std::copy_n(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(yy) * s->pitch, static_cast<size_t>(s->w) * 4,
                pixels.data() + (static_cast<size_t>(yy) * outW + ox) * 4);
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  texture_ = textures().fromPixels(outW, outH, std::move(pixels), "text");
  w_ = outW / scale;
  h_ = outH / scale;
}

float Text::width() const {
  rasterise();
  return w_;
}

float Text::height() const {
  rasterise();
  return h_;
}

Bounds Text::localBounds() const {
  rasterise();
  Bounds b;
  if (w_ <= 0 && h_ <= 0) return b;
  b.add(Vec2{-anchorX * w_, -anchorY * h_});
  b.add(Vec2{(1 - anchorX) * w_, (1 - anchorY) * h_});
  return b;
}

void Text::draw(DrawContext& ctx, const Affine& world, float alpha) const {
  rasterise();
  if (!texture_) return;
  Rgba8 c = toRgba8(fill, alpha);
  if (c.a == 0) return;
  float x0 = -anchorX * w_, y0 = -anchorY * h_;
  Vec2 p[4] = {{x0, y0}, {x0, y0 + h_}, {x0 + w_, y0 + h_}, {x0 + w_, y0}};
  drawQuad(ctx, texture_.get(), material, world, p, 0, 0, 1, 1, c);
}

}  // namespace eng
