/*
 * Builds a button from a green plate and a centred label.
 */
#include "sources/ui/TextButton/Button.h"

namespace tiptoe {

std::shared_ptr<TextButton> TextButton::create(eng::ParentRef parent, float x, float y, float width, float height,
                                               const std::string& text, const std::string& font, float fontSize) {
  auto b = eng::make<TextButton>(parent.group);
  b->name = text;
  // Made before the label so that it lies beneath it. Width and height shape the plate alone; the
  // text is not fitted to them, so the caller must leave room.
  b->bg = eng::newRoundedRect(b.get(), 0, 0, width, height, 5);
  b->bg->setFillColor(0.1f, 0.5f, 0);
  eng::TextOptions t;
  t.text = text;
  t.font = font;
  t.fontSize = fontSize;
  t.align = eng::TextAlign::Center;
  b->label = eng::newText(b.get(), t);
  b->implementBaseButton(*b);
  b->x = x;
  b->y = y;
  return b;
}

}  // namespace tiptoe
