#pragma once
// Internal: glyphs rasterised by SDL_ttf, once per font, pixel size and character, packed into
// shared atlas pages, so texts of every font and size can draw in one batch.
//
// A glyph keeps its picture's place on a page and where that picture sits relative to the pen
// (x) and the top of the line (y), with a transparent pixel around it so filtering never
// reaches a neighbour. Pages are 1024 x 1024 (bigger only for a glyph that needs it) and never
// shrink; a glyph once placed stays put, so laid-out texts stay valid.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Engine.h"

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
  static constexpr int kPageSize = 1024;

  explicit GlyphAtlas(Engine& engine);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // The glyph of `codepoint` in `font` (open at its size); rasterised on first use.
  const Glyph& glyph(TTF_Font* font, uint32_t codepoint);
  // Keeps the page alive for whoever draws from it.
  std::shared_ptr<GlTexture> pageRef(const GlTexture* page) const;
  size_t pageCount() const { return pages_.size(); }

 private:
  struct Page {
    std::shared_ptr<GlTexture> texture;
    int shelfX = 0, shelfY = 0, shelfH = 0;
  };
  Glyph rasterise(TTF_Font* font, uint32_t codepoint);
  // Finds room for a w x h picture; returns its page and top-left.
  Page& place(int w, int h, int& x, int& y);
  std::map<TTF_Font*, std::unordered_map<uint32_t, Glyph>> glyphs_;
  std::vector<Page> pages_;
};

inline GlyphAtlas& glyphAtlas() { return Engine::current().service<GlyphAtlas>(); }

}  // namespace eng
