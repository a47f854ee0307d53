#include "render/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "render/Fonts.h"
#include "render/Geometry.h"
#include "render/Textures.h"

namespace eng {

Text::Text(const TextOptions& o) : text_(o.text), font_(o.font), size_(o.fontSize), wrap_(o.width), align_(o.align) {
  x = o.x;
  y = o.y;
}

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
  TTF_Font* f = fonts().get(font_, static_cast<int>(std::lround(size_ * scale)));
  if (!f) return;
  int boxPx = wrap_ > 0 ? std::max(1, static_cast<int>(std::lround(wrap_ * scale))) : 0;
  if (text_.empty()) {
    w_ = wrap_ > 0 ? wrap_ : 0;
    h_ = TTF_FontLineSkip(f) / scale;
    return;
  }
  TTF_SetFontWrappedAlign(f, align_ == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                             : align_ == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                          : TTF_WRAPPED_ALIGN_LEFT);
  SDL_Surface* raw = TTF_RenderUTF8_Blended_Wrapped(f, text_.c_str(), SDL_Color{255, 255, 255, 255},
                                                    static_cast<Uint32>(boxPx));
  if (!raw) return;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return;
  // With a wrap width the text sits in a box of that width, aligned inside it.
  int outW = std::max(boxPx, s->w), outH = s->h;
  int ox = 0;
  if (align_ == TextAlign::Center) ox = (outW - s->w) / 2;
  else if (align_ == TextAlign::Right) ox = outW - s->w;
  std::vector<uint8_t> px(static_cast<size_t>(outW) * outH * 4, 0);
  SDL_LockSurface(s);
  for (int yy = 0; yy < s->h; ++yy)
    std::copy_n(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(yy) * s->pitch, static_cast<size_t>(s->w) * 4,
                px.data() + (static_cast<size_t>(yy) * outW + ox) * 4);
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  texture_ = textures().fromPixels(outW, outH, std::move(px), "text");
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
