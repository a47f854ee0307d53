// The look of a console line: a translucent bar, the text in bold and, for a line whose source
// is known, the source's name in green above the text.
#include "sources/ui/Debug/Console/MessageWidget/View.h"

namespace tiptoe {

namespace {
// The fonts draw no tab: it shows as four blanks.
std::string expandTabs(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\t') out += "    ";
    else out += c;
  }
  return out;
}
}  // namespace

void ConsoleMessageView::build(ConsoleMessage& m, const ConsoleMessageRecord& record, bool left) {
  auto text = [&](float size, const std::string& s, const std::string& font) {
    eng::TextOptions o;
    o.text = expandTabs(s);
    o.fontSize = size;
    o.font = font;
    auto t = eng::newText(&m, o);
    t->anchorX = left ? 0 : 0.5f;
    t->x = left ? -140 : 0;
    return t;
  };
  if (record.script && *record.script == ConsoleMessage::kUnknownSource) {
    m.mHeight = 0;
    return;
  }
  const bool sourced = record.script.has_value();
  const float barHeight = sourced ? 24 : 14;
  m.bar = eng::newRoundedRect(&m, 0, barHeight / 2 + (sourced ? 1 : 0), 300, barHeight, 5);
  m.bar->setFillColor(0, 0, 0, 0.5f);
  m.label = text(10, record.text, eng::kSystemFontBold);
  m.label->y = sourced ? 17 : 7;
  if (sourced && left) {
    m.source = text(8, *record.script, eng::kSystemFont);
    m.source->y = 7;
    m.source->setFillColor(0.3f, 1, 0.3f);
  }
  m.mHeight = barHeight;
}

}  // namespace tiptoe
