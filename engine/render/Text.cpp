#include "render/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "render/Fonts.h"
#include "render/Geometry.h"
#include "render/GlTexture.h"
#include "render/GlyphAtlas.h"
#include "render/TextLayout.h"

namespace eng {

Text::Text(const TextOptions& o) : text_(o.text), font_(o.font), size_(o.fontSize), wrap_(o.width), align_(o.align) {
  x = o.x;
  y = o.y;
}

void Text::layOut() const {
  float scale = Engine::exists() ? Engine::current().metrics().scale : 1.0f;
  if (scale <= 0) scale = 1;
  Key k{text_, font_, size_, wrap_, scale, align_};
  if (laidOut_ && k == key_) return;
  key_ = k;
  laidOut_ = true;
  quads_.clear();
  pages_.clear();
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
  GlyphAtlas& atlas = glyphAtlas();
  TextLayout layout = layoutText(f, atlas, text_, boxPx, align_);
  w_ = layout.width / scale;
  h_ = layout.height / scale;
  quads_.reserve(layout.glyphs.size());
  for (const PlacedGlyph& p : layout.glyphs) {
    const Glyph& g = *p.glyph;
    quads_.push_back({g.page, p.x / scale, p.y / scale, (p.x + g.w) / scale, (p.y + g.h) / scale,
                      g.u0, g.v0, g.u1, g.v1});
    if (std::find_if(pages_.begin(), pages_.end(), [&](const auto& t) { return t.get() == g.page; }) == pages_.end())
      pages_.push_back(atlas.pageRef(g.page));
  }
}

float Text::width() const {
  layOut();
  return w_;
}

float Text::height() const {
  layOut();
  return h_;
}

Bounds Text::localBounds() const {
  layOut();
  Bounds b;
  if (w_ <= 0 && h_ <= 0) return b;
  b.add(Vec2{-anchorX * w_, -anchorY * h_});
  b.add(Vec2{(1 - anchorX) * w_, (1 - anchorY) * h_});
  return b;
}

void Text::draw(DrawContext& ctx, const Affine& world, float alpha) const {
  layOut();
  if (quads_.empty()) return;
  Rgba8 c = toRgba8(fill, alpha);
  if (c.a == 0) return;
  const float ox = -anchorX * w_, oy = -anchorY * h_;
  // One call per atlas page (nearly always one), in chunks the 16-bit indices can address.
  constexpr size_t kQuadsPerCall = 65536 / 4;
  static thread_local TriangleList tris;
  for (const auto& page : pages_) {
    tris.clear();
    for (const Quad& q : quads_) {
      if (q.page != page.get()) continue;
      Vec2 p[4] = {{ox + q.x0, oy + q.y0}, {ox + q.x0, oy + q.y1}, {ox + q.x1, oy + q.y1}, {ox + q.x1, oy + q.y0}};
      addQuad(tris, world, p, q.u0, q.v0, q.u1, q.v1, c);
      if (tris.vertices.size() >= kQuadsPerCall * 4) {
        tris.emit(ctx, page.get(), material);
        tris.clear();
      }
    }
    tris.emit(ctx, page.get(), material);
  }
}

}  // namespace eng
