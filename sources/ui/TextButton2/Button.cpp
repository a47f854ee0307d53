/*
 * Builds a button from two copies of one text, a dark shadow below and the label on top.
 */
#include "sources/ui/TextButton2/Button.h"

#include "sources/base/Translator/Class.h"

namespace tiptoe {

std::shared_ptr<TextButton2> TextButton2::create(eng::ParentRef parent, float x, float y, TextButton2Options o,
                                                 bool hidden) {
  auto b = eng::make<TextButton2>(parent.group);
  // A key wins over plain text, which is used just when the key is empty.
  std::string text = o.key.empty() ? o.text : translator().textFor(o.key);
  b->name = text;
  eng::TextOptions t;
  t.text = text;
  t.font = o.font;
  t.fontSize = o.fontSize;
  t.align = eng::TextAlign::Center;
  // A text's scale does not shrink its position, so the offset is scaled by hand: offset 4 at
  // scale 0.5 moves the shadow by 2.
  t.x = t.y = o.offset * o.scale;
  b->labelShadow = eng::newText(b.get(), t);
  b->labelShadow->setFillColor(0, 0, 0, 0.8f);
  t.x = t.y = 0;
  b->label = eng::newText(b.get(), t);
  for (auto* l : {b->labelShadow.get(), b->label.get()}) l->xScale = l->yScale = o.scale;
  b->implementBaseButton(*b);
  b->implementImageButton(*b);
  b->x = x;
  b->y = y;
  // Comes after implementImageButton, which would switch touches on again.
  if (hidden) {
    b->xScale = b->yScale = 0.001f;
    b->touchEnabled = false;
  }
  return b;
}

}  // namespace tiptoe
