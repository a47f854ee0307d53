#pragma once
// Internal: lays a text out in pixels the way SDL_ttf's wrapped rendering does, from glyphs of
// the shared atlas: the same line breaks (at the last space or tab that fits, inside a word
// only when none does, and at every newline), the same line height and alignment.
#include <string>
#include <vector>

#include "render/GlyphAtlas.h"

namespace eng {

enum class TextAlign;

struct PlacedGlyph {
  const Glyph* glyph;
  int x, y;  // the picture's top-left in the text's box, pixels
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  // only those with a picture
  int width = 0, height = 0;        // the box: the wrap width when wrapping
  int lines = 0;
};

// The lines of `utf8` (without their newlines) as SDL_ttf breaks them at `wrapPx` (0: only at
// newlines).
std::vector<std::string> breakLines(TTF_Font* font, const std::string& utf8, int wrapPx);

TextLayout layoutText(TTF_Font* font, GlyphAtlas& atlas, const std::string& utf8, int wrapPx, TextAlign align);

}  // namespace eng
