// Texts drawn from the shared glyph atlas: they look as SDL_ttf's own wrapped rendering of the
// whole text did (size, breaks, alignment, Polish letters), and texts of any font and size
// share one draw call.
#include <SDL_ttf.h>

#include <cmath>

#include "RenderFixture.h"
#include "render/Fonts.h"
#include "render/GlyphAtlas.h"

using namespace eng;
using namespace rendertest;

namespace {

// Pixels sit in tightly packed rows, top row first, four bytes each in the order red, green, blue,
// alpha. red() does no range check, so x and y must lie inside w and h.
struct Picture {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  uint8_t red(int x, int y) const { return rgba[(static_cast<size_t>(y) * w + x) * 4]; }
};

// Takes the picture through a file at path. When the screenshot or the reload fails, the result
// stays 0 by 0, which the caller has to notice from its counts.
Picture grabScreen(Renderer& r, const std::string& path) {
  Picture p;
  if (!r.screenshot(path)) return p;
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) return p;
  // RGBA32 means red first in memory on any byte order, which red() relies on.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  p.w = s->w;
  p.h = s->h;
  p.rgba.resize(static_cast<size_t>(p.w) * p.h * 4);
  // Rows are copied one at a time because a surface's pitch may be larger than w * 4.
  for (int y = 0; y < p.h; ++y)
    std::copy_n(static_cast<uint8_t*>(s->pixels) + y * s->pitch, p.w * 4, p.rgba.data() + static_cast<size_t>(y) * p.w * 4);
  SDL_FreeSurface(s);
  return p;
}

// The whole text rasterised by SDL_ttf in one go and aligned in its box, as texts were drawn
// before the atlas: the look to keep.
TexturePtr wholeText(TTF_Font* f, const std::string& text, int boxPx, TextAlign align, int& outW, int& outH) {
  // The alignment is a setting kept on the font itself, not an argument of the render call, so it
  // is put back to left below; otherwise the next text rendered with this font would inherit it.
  TTF_SetFontWrappedAlign(f, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                             : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                         : TTF_WRAPPED_ALIGN_LEFT);
  // A wrap width of 0 makes SDL_ttf break only at newlines.
  SDL_Surface* raw = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, boxPx);
  TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_LEFT);
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  // The surface can be narrower than the box, or wider when one word does not fit, so the box
  // grows to the larger of the two.
  outW = std::max(boxPx, s->w);
  outH = s->h;
  // With a box of 100 and a surface of 80, centred text starts at column 10 and right-aligned text
  // at column 20. SDL_ttf aligns the lines only against each other, within the surface.
  int ox = align == TextAlign::Center ? (outW - s->w) / 2 : align == TextAlign::Right ? outW - s->w : 0;
  std::vector<uint8_t> px(static_cast<size_t>(outW) * outH * 4, 0);
  for (int y = 0; y < s->h; ++y)
    std::copy_n(static_cast<uint8_t*>(s->pixels) + y * s->pitch, s->w * 4, px.data() + (static_cast<size_t>(y) * outW + ox) * 4);
  SDL_FreeSurface(s);
  return textures().fromPixels(outW, outH, std::move(px), "whole text");
}

// Walks a copy of the child list, since removeSelf changes the list itself. The scene layer stays,
// as it belongs to the stage and not to a test.
void clearStage() {
  for (auto& c : std::vector<DisplayPtr>(stage().root()->children()))
    if (c != stage().sceneLayer()) c->removeSelf();
}

}  // namespace

// Each text is drawn twice at the same spot, first by the engine and then as one SDL_ttf picture,
// and both size and pixels are compared.
TEST_F(RenderTest, TextsLookAsSdlTtfDrewTheWholeText) {
  struct Case {
    const char* name;
    std::string text;
    std::string font;
    float size, wrap;
    TextAlign align;
  } cases[] = {
      {"one line", "Hello there, tiny gnome", "", 20, 0, TextAlign::Left},
      {"Polish letters", "Zażółć gęślą jaźń. ŹRÓDŁO", "", 22, 0, TextAlign::Left},
      {"wrapped at spaces", "many words that cannot fit on one line at all", "", 20, 120, TextAlign::Left},
      {"a word wider than the box", "Supercalifragilistic expialidocious", "", 20, 70, TextAlign::Left},
      {"newlines, an empty line, a closing newline", "first\n\nthird line\n", "", 18, 0, TextAlign::Left},
      {"centred and wrapped", "centred words in a narrow box", "", 20, 110, TextAlign::Center},
      {"bold", "Bold words, wrapped once or twice", kSystemFontBold, 20, 150, TextAlign::Left},
      {"right and wrapped", "right aligned words, wrapped", "", 16, 100, TextAlign::Right},
      {"spaces at a break", "gaps   between    the     words here", "", 20, 90, TextAlign::Left},
  };
  // Converts content units to screen pixels: at a scale of 1.5, size 20 would open the font at 30
  // and a wrap of 120 would become 180 pixels.
  const float scale = engine_->metrics().scale;
  for (const auto& c : cases) {
    clearStage();
    backdrop(0, 0, 0);
    auto t = newText(nullptr, TextOptions{c.text, 10, 10, c.wrap, c.font, c.size, c.align});
    // Anchors of 0 pin the top left corner at 10, 10, so the text and the picture line up whatever
    // their sizes.
    t->anchorX = t->anchorY = 0;
    engine_->step();
    Picture ours = grabScreen(r(), res("ours.png"));

    TTF_Font* f = fonts().get(c.font, static_cast<int>(std::lround(c.size * scale)));
    ASSERT_NE(f, nullptr);
    int w = 0, h = 0;
    int boxPx = c.wrap > 0 ? static_cast<int>(std::lround(c.wrap * scale)) : 0;
    TexturePtr tex = wholeText(f, c.text, boxPx, c.align, w, h);
    EXPECT_FLOAT_EQ(t->width(), w / scale) << c.name;
    EXPECT_FLOAT_EQ(t->height(), h / scale) << c.name;
    // The text has to go before the second shot, or both would be drawn over each other.
    t->removeSelf();
    // Dividing by the scale gives one texture pixel per screen pixel, so no filtering blurs the
    // comparison.
    auto img = newImage(nullptr, tex, w / scale, h / scale);
    img->anchorX = img->anchorY = 0;
    img->x = img->y = 10;
    engine_->step();
    Picture theirs = grabScreen(r(), res("theirs.png"));
    ASSERT_EQ(ours.w, theirs.w);

    // The same ink, pixel for pixel (a little slack for the framebuffer's rounding).
    int inked = 0, differ = 0;
    // A pixel is inked if either picture has red there, so ink missing from one side counts too.
    // Values of 120 and 123 match, 120 and 126 differ.
    for (int y = 0; y < ours.h; ++y)
      for (int x = 0; x < ours.w; ++x) {
        int a = ours.red(x, y), b = theirs.red(x, y);
        if (a > 0 || b > 0) ++inked;
        if (std::abs(a - b) > 4) ++differ;
      }
    // Two blank or failed shots would agree perfectly; this check makes them fail.
    EXPECT_GT(inked, 50) << c.name;
    EXPECT_EQ(differ, 0) << c.name << ": " << differ << " of " << inked << " pixels differ";
  }
}

// The indices pair up as regular 12, bold 16, regular 20 and bold 24, and every third text is
// orange, so font, size and colour all change between neighbours without splitting the draw call.
TEST_F(RenderTest, TextsOfEveryFontAndSizeShareOneDrawCall) {
  const std::string fontsUsed[] = {"", kSystemFontBold};
  for (int i = 0; i < 12; ++i) {
    auto t = newText(nullptr, TextOptions{"Zażółć gęślą jaźń " + std::to_string(i), 20.0f + (i % 3) * 150, 20.0f + i * 24,
                                          0, fontsUsed[i % 2], 12.0f + 4 * (i % 4)});
    t->anchorX = 0;
    if (i % 3 == 1) t->setFillColor(1, 0.5f, 0);
  }
  engine_->step();
  EXPECT_EQ(r().drawCalls(), 1);
  EXPECT_EQ(glyphAtlas().pageCount(), 1u);
}

// Glyphs added after a page went to GL still show; a page that fills up makes another one.
TEST_F(RenderTest, GlyphsAddedLaterAndOnNewPagesShow) {
  backdrop(0, 0, 0);
  auto first = newText(nullptr, TextOptions{"o", 40, 40, 0, "", 30});
  first->setFillColor(0, 1, 0);
  engine_->step();
  // The middle of an "o" is empty, so points 7 units to either side are added in to hit its
  // stroke.
  EXPECT_GT(at(40, 40).g + at(33, 40).g + at(47, 40).g, 0.5f);

  // New glyphs on the page already uploaded.
  auto second = newText(nullptr, TextOptions{"HHH", 140, 40, 0, "", 30});
  second->setFillColor(0, 1, 0);
  engine_->step();
  float lit = 0;
  for (float x = 120; x < 160; x += 1) lit += at(x, 40).g;
  EXPECT_GT(lit, 2.0f);

  // Huge glyphs: a few fill a page; each text, shown alone, still draws.
  clearStage();
  backdrop(0, 0, 0);
  std::vector<TextPtr> big;
  const char* letters[] = {"M", "W", "B", "E", "K", "N", "H", "D", "R", "P", "X", "Z"};
  for (const char* l : letters) {
    auto t = newText(nullptr, TextOptions{l, 240, 160, 0, "", 200});
    t->setFillColor(0, 1, 0);
    // All letters start hidden, so each step below draws a single one and its green cannot come
    // from another.
    t->isVisible = false;
    big.push_back(t);
  }
  for (auto& t : big) {
    t->isVisible = true;
    engine_->step();
    t->isVisible = false;
    float sum = 0;
    // Samples 31 rows of 26 points around the centre, 806 in all, of which the letter must light
    // more than 20 in sum.
    for (float dy = -60; dy <= 60; dy += 4)
      for (float dx = -50; dx <= 50; dx += 4) sum += at(240 + dx, 160 + dy).g;
    EXPECT_GT(sum, 20.0f) << t->text();
  }
  // Without a second page the loop above would have shown nothing about new pages.
  EXPECT_GT(glyphAtlas().pageCount(), 1u);
}
