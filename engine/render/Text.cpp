/*
 * Lays out a text at screen pixel size and draws it as textured quads from the glyph atlas. Size
 * queries, bounds and drawing all go through layOut() first, which rebuilds the cached quads,
 * pages and box only when its key of inputs has changed; setters therefore just store values.
 * Layout runs in whole pixels and the results are divided by the scale, back into content units.
 */
#include "render/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "core/Engine.h"
#include "core/Log.h"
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

namespace {

// Longer than any text the game shows by far; a longer one is cut (wrapping a text of many
// thousand words takes minutes and gigabytes).
constexpr size_t kMaxTextBytes = 4000;

// `text` cut to at most kMaxTextBytes, at a character boundary.
std::string limited(const std::string& text) {
  if (text.size() <= kMaxTextBytes) return text;
  // A byte of the form 10xxxxxx continues a character, so the cut steps back to the lead byte: if
  // a three-byte character starts at 3999, the text ends at 3999.
  size_t end = kMaxTextBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  log("text: cut a text of " + std::to_string(text.size()) + " bytes to " + std::to_string(end));
  return text.substr(0, end);
}

bool hasInk(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
}

}  // namespace

void Text::layOut() const {
  float scale = Engine::exists() ? Engine::current().metrics().scale : 1.0f;
  if (scale <= 0) scale = 1;
  Key k{text_, font_, size_, wrap_, scale, align_};
  if (laidOut_ && k == key_) return;
  // The key is stored before the early returns below, so a font that fails to open is not asked
  // for again until an input changes.
  key_ = k;
  laidOut_ = true;
  quads_.clear();
  pages_.clear();
  w_ = h_ = 0;
  if (!Engine::exists()) return;
  const int px = static_cast<int>(std::lround(size_ * scale));
  TTF_Font* f = fonts().get(font_, px);
  if (!f) return;
  // At least 1, because layoutText takes 0 to mean no wrapping.
  int boxPx = wrap_ > 0 ? std::max(1, static_cast<int>(std::lround(wrap_ * scale))) : 0;
  // An empty text still has the height of one line.
  if (text_.empty()) {
    w_ = wrap_ > 0 ? wrap_ : 0;
    h_ = TTF_FontLineSkip(f) / scale;
    return;
  }
  GlyphAtlas& atlas = glyphAtlas();
  const std::string shown = limited(text_);
  TextLayout layout = layoutText(f, atlas, shown, boxPx, align_);
  // A font that opens but draws nothing would leave the text invisible and untappable.
  if (layout.glyphs.empty() && hasInk(shown)) {
    // After marking the font blank, the same request may yield another font. The text is laid out
    // again only if it does.
    fonts().markBlank(font_);
    if (TTF_Font* fallback = fonts().get(font_, px); fallback && fallback != f)
      layout = layoutText(fallback, atlas, shown, boxPx, align_);
  }
  w_ = layout.width / scale;
  h_ = layout.height / scale;
  quads_.reserve(layout.glyphs.size());
  for (const PlacedGlyph& p : layout.glyphs) {
    const Glyph& g = *p.glyph;
    quads_.push_back({g.page, p.x / scale, p.y / scale, (p.x + g.w) / scale, (p.y + g.h) / scale,
                      g.u0, g.v0, g.u1, g.v1});
    // Quads hold plain page pointers; this list holds one shared reference per distinct page,
    // which keeps those pointers valid until the next layout.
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
  // Without a layout the bounds stay empty instead of becoming a point at the anchor.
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
  // Anchors are applied here and not in the cached quads, so changing one needs no new layout.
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
      // 16384 quads have 65536 vertices, indexed 0 to 65535; one more would not fit in 16 bits.
      if (tris.vertices.size() >= kQuadsPerCall * 4) {
        tris.emit(ctx, page.get(), material);
        tris.clear();
      }
    }
    tris.emit(ctx, page.get(), material);
  }
}

}  // namespace eng
