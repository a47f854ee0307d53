/*
 * Turns characters into small white pictures on shared texture pages and remembers where each one
 * landed. A lookup that misses has SDL_ttf draw the character, trims the result to its inked
 * pixels, adds a transparent border and writes it to a slot on an atlas page. The stored glyph
 * then carries the offsets and texture coordinates needed to draw it, so later lookups touch
 * neither SDL_ttf nor the page.
 */
#include "render/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "render/Fonts.h"
#include "render/GlTexture.h"

namespace eng {
namespace {
constexpr int kPad = 1;  // transparent pixels around each glyph picture
}

GlyphAtlas::GlyphAtlas(Engine&) {
  (void)fonts();  // made first, so the fonts outlive the glyphs taken from them
}

GlyphAtlas::~GlyphAtlas() = default;

// The returned reference stays valid as more glyphs are added, since neither map moves its
// elements. A glyph that failed to rasterise is stored too, so it is not tried again.
const Glyph& GlyphAtlas::glyph(TTF_Font* font, uint32_t cp) {
  auto& table = glyphs_[font];
  auto it = table.find(cp);
  if (it != table.end()) return it->second;
  return table.emplace(cp, rasterise(font, cp)).first->second;
}

Glyph GlyphAtlas::rasterise(TTF_Font* font, uint32_t cp) {
  Glyph g;
  if (!font) return g;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) == 0) g.advance = advance;
  SDL_Surface* raw = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
  if (!raw) return g;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return g;
  SDL_LockSurface(s);
  auto alphaAt = [&](int x, int y) { return static_cast<const uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3]; };
  // The box starts inside out; a picture without ink leaves x1 at -1, and the glyph keeps only its
  // advance.
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      if (alphaAt(x, y)) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  if (x1 >= x0) {
    // SDL_ttf puts the pen this far into the picture when the glyph reaches left of it.
    const int penInPicture = std::max(0, -minx);
    const int w = x1 - x0 + 1 + 2 * kPad, h = y1 - y0 + 1 + 2 * kPad;
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        uint8_t a = alphaAt(x, y);  // white: premultiplied, every channel is the alpha
        uint8_t* d = &px[(static_cast<size_t>(y - y0 + kPad) * w + (x - x0 + kPad)) * 4];
        d[0] = d[1] = d[2] = d[3] = a;
      }
    AtlasPages::Slot slot = pages_.place(w, h);
    const int ax = slot.x, ay = slot.y;
    slot.page->write(ax, ay, w, h, px.data());
    const float size = static_cast<float>(slot.page->width), sizeY = static_cast<float>(slot.page->height);
    g.page = slot.page;
    // With minx -2 and ink from column 0, x is 0 - 1 - 2 = -3: the border column sits at -3 and
    // the ink starts at -2, as the metrics say.
    g.x = x0 - kPad - penInPicture;
    g.y = y0 - kPad;
    g.w = w;
    g.h = h;
    g.u0 = ax / size;
    g.v0 = ay / sizeY;
    g.u1 = (ax + w) / size;
    g.v1 = (ay + h) / sizeY;
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return g;
}

}  // namespace eng
