/*
 * Breaks UTF-8 text into lines and places a glyph picture for each visible character, in pixels.
 * breakLines asks SDL_ttf how many characters fit and then walks the code points itself to find
 * the break; layoutText measures the resulting lines, sizes the box, and walks each line with a
 * pen that starts where the alignment puts it. Both use the same decoder, so malformed bytes count
 * as replacement characters in either pass.
 */
#include "render/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>

#include "render/Text.h"

namespace eng {
namespace {

constexpr uint32_t kReplacement = 0xFFFD;

// Next code point of UTF-8 text at `i` (advanced past it); malformed bytes give U+FFFD.
uint32_t nextCodepoint(const std::string& s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  uint8_t c = byte(i);
  // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that cannot
  // start a character.
  int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0) {
    ++i;
    return kReplacement;
  }
  // Keeps the lead byte's payload bits, then adds six per continuation byte: C3 A9 gives 3, then 3
  // * 64 + 41 = 233, U+00E9.
  uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80) {
      // Skips only the bytes accepted so far; the offending one is decoded afresh on the next
      // call.
      i += k;
      return kReplacement;
    }
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  i += extra + 1;
  return cp;
}

bool isDelimiter(uint32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0xA0 || c == 0x200B; }
bool isBom(uint32_t c) { return c == 0xFEFF || c == 0xFFFE; }

int widthOf(TTF_Font* font, const std::string& line) {
  int w = 0, h = 0;
  if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
  return w;
}

}  // namespace

std::vector<std::string> breakLines(TTF_Font* font, const std::string& text, int wrapPx) {
  std::vector<std::string> lines;
  if (text.empty()) return {""};
  size_t pos = 0;
  while (pos < text.size()) {
    // How many characters fit on this line.
    int maxCount = 0;
    if (wrapPx > 0) {
      int extent = 0;
      std::string rest = text.substr(pos);
      if (TTF_MeasureUTF8(font, rest.c_str(), wrapPx, &extent, &maxCount) != 0) maxCount = 0;
      // Taking at least one character keeps the outer loop moving when the wrap width is narrower
      // than a glyph.
      maxCount = std::max(1, maxCount);
    }
    size_t i = pos, breakAt = std::string::npos, end = std::string::npos;
    int count = 0;
    bool newline = false;
    while (i < text.size()) {
      size_t start = i;
      uint32_t c = nextCodepoint(text, i);
      if (isBom(c)) continue;
      ++count;
      if (c == '\n') {
        end = start;
        breakAt = i;
        newline = true;
        break;
      }
      if (wrapPx > 0 && isDelimiter(c)) {
        // The delimiter stays at the end of its line. If 8 characters of "hello world" fit, the
        // scan stops after "hello wo", and the line becomes "hello " with "world" left for the
        // next.
        breakAt = i;
        end = i;
      }
      if (wrapPx > 0 && count == maxCount) break;
    }
    // When the scan reached the end of the text, the remainder fits and is kept whole, even if it
    // holds a delimiter.
    if (newline || (breakAt != std::string::npos && i < text.size())) {
      lines.push_back(text.substr(pos, end - pos));
      pos = breakAt;  // a closing newline adds no line
    } else {
      lines.push_back(text.substr(pos, i - pos));
      pos = i;
    }
  }
  return lines;
}

TextLayout layoutText(TTF_Font* font, GlyphAtlas& atlas, const std::string& text, int wrapPx, TextAlign align) {
  TextLayout out;
  if (!font) return out;
  std::vector<std::string> lines = breakLines(font, text, wrapPx);
  const int lineSkip = TTF_FontLineSkip(font);
  out.lines = static_cast<int>(lines.size());
  // With font height 20, line skip 22 and three lines this is 22 + 44 = 66.
  out.height = std::max(TTF_FontHeight(font), lineSkip) + lineSkip * (out.lines - 1);
  std::vector<int> widths;
  int widest = 0;
  for (const std::string& line : lines) {
    widths.push_back(widthOf(font, line));
    widest = std::max(widest, widths.back());
  }
  // A line can be wider than the wrap width when a single character is, so the box grows to hold
  // it.
  out.width = wrapPx > 0 ? std::max(wrapPx, widest) : widest;
  for (size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    int pen = 0;
    if (align == TextAlign::Center) pen = (out.width - widths[n] + 1) / 2;  // halves round up, as in SDL_ttf
    else if (align == TextAlign::Right) pen = out.width - widths[n];
    const int top = static_cast<int>(n) * lineSkip;
    for (size_t i = 0; i < line.size();) {
      uint32_t c = nextCodepoint(line, i);
      if (isBom(c) || c == '\r') continue;
      const Glyph& g = atlas.glyph(font, c);
      // Stores the glyph's address, so the atlas must keep earlier glyphs in place while later
      // ones are added. Characters without a picture still move the pen.
      if (g.page) out.glyphs.push_back({&g, pen + g.x, top + g.y});
      pen += g.advance;
    }
  }
  return out;
}

}  // namespace eng
