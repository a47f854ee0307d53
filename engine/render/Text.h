#pragma once
// A text of glyphs that SDL_ttf rasterises at the screen's pixel scale (so it stays sharp) into
// the shared glyph atlas, laid out again whenever its text, font, size, wrap width, alignment or
// that scale change. Texts draw from the atlas pages, so many texts share one batch.
#include <memory>
#include <string>
#include <vector>

#include "core/Display.h"

namespace eng {

class GlTexture;

enum class TextAlign { Left, Center, Right };

struct TextOptions {
  std::string text;
  float x = 0, y = 0;
  float width = 0;    // wrap width in content units; 0: no wrapping (newlines still break)
  std::string font;   // file relative to the resource folder; "" system font; kSystemFontBold
  float fontSize = 14;
  TextAlign align = TextAlign::Left;
};

class Text : public DisplayObject {
 public:
  explicit Text(const TextOptions& o);

  const std::string& text() const { return text_; }
  void setText(const std::string& t) { text_ = t; }
  const std::string& font() const { return font_; }
  void setFont(const std::string& f) { font_ = f; }
  float fontSize() const { return size_; }
  void setFontSize(float s) { size_ = s; }
  float wrapWidth() const { return wrap_; }
  void setWrapWidth(float w) { wrap_ = w; }
  TextAlign align() const { return align_; }
  void setAlign(TextAlign a) { align_ = a; }
  void setFillColor(float r, float g, float b, float a = 1) { fill = {r, g, b, a}; }

  // Measured size in content units (the wrap width when wrapping).
  float width() const override;
  float height() const override;
  Bounds localBounds() const override;
  void draw(DrawContext& ctx, const Affine& world, float alpha) const override;

 private:
  struct Key {
    std::string text, font;
    float size = 0, wrap = 0, scale = 0;
    TextAlign align = TextAlign::Left;
    bool operator==(const Key&) const = default;
  };
  struct Quad {
    const GlTexture* page;
    float x0, y0, x1, y1;  // content units in the text's box
    float u0, v0, u1, v1;
  };
  void layOut() const;
  std::string text_, font_;
  float size_ = 14, wrap_ = 0;
  TextAlign align_ = TextAlign::Left;
  mutable Key key_;
  mutable bool laidOut_ = false;
  mutable std::vector<Quad> quads_;
  mutable std::vector<std::shared_ptr<GlTexture>> pages_;  // kept alive while drawn from
  mutable float w_ = 0, h_ = 0;
};

}  // namespace eng
