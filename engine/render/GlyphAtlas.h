#pragma once
// Internal: glyphs rasterised by SDL_ttf, once per font, pixel size and character, packed into
// shared atlas pages, so texts of every font and size can draw in one batch.
//
// A glyph keeps its picture's place on a page and where that picture sits relative to the pen
// (x) and the top of the line (y), with a transparent pixel around it so filtering never
// reaches a neighbour. A glyph once placed stays put, so laid-out texts stay valid.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Engine.h"
#include "render/AtlasPages.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class GlTexture;

struct Glyph {
  int advance = 0;          // pixels the pen moves on
  int x = 0, y = 0;         // the picture's top-left relative to the pen and the line top
  int w = 0, h = 0;         // picture size in pixels (0: nothing to draw, a space)
  GlTexture* page = nullptr;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

class GlyphAtlas {
 public:
  explicit GlyphAtlas(Engine& engine);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // The glyph of `codepoint` in `font` (open at its size); rasterised on first use.
  const Glyph& glyph(TTF_Font* font, uint32_t codepoint);
  // Keeps the page alive for whoever draws from it.
  std::shared_ptr<GlTexture> pageRef(const GlTexture* page) const { return pages_.pageRef(page); }
  size_t pageCount() const { return pages_.pageCount(); }

 private:
  Glyph rasterise(TTF_Font* font, uint32_t codepoint);
  std::map<TTF_Font*, std::unordered_map<uint32_t, Glyph>> glyphs_;
  AtlasPages pages_{"glyphs"};
};

inline GlyphAtlas& glyphAtlas() { return Engine::current().service<GlyphAtlas>(); }

}  // namespace eng
