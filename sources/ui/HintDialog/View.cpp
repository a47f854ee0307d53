/*
 * Turns a hint text with picture names in angle brackets into a display row of words and icons.
 * createMessage has parseText split the text into runs, then places them from left to right with a
 * pen that moves on by the width of what was placed. Icon runs go through findIcon for the picture
 * and iconScale for the size. The bar's own picture is made separately by build, and the finished
 * line is handed back for the caller to insert.
 */
#include "sources/ui/HintDialog/View.h"

#include <map>

#include "core/Log.h"
#include "sources/ui/HintDialog/Class.h"
#include "sources/ui/HintDialog/Controller.h"

namespace tiptoe {

// Names must match exactly, including case. The result points into a static table, so it stays
// valid after the call and must not be deleted.
const HintIcon* HintDialogView::findIcon(const std::string& name) {
  static const std::map<std::string, HintIcon> icons = {
      {"left", {"images/interfejs/left.png", HintIconGroup::Control}},
      {"right", {"images/interfejs/right.png", HintIconGroup::Control}},
      {"jump", {"images/interfejs/jump.png", HintIconGroup::Control}},
      {"action", {"images/interfejs/action_unactive.png", HintIconGroup::Control}},
      {"pick_up", {"images/UI/action/iconsBG/pickup.png", HintIconGroup::ActionIcon}},
      {"push", {"images/UI/action/iconsBG/push.png", HintIconGroup::ActionIcon}},
      {"use", {"images/UI/action/iconsBG/use.png", HintIconGroup::ActionIcon}},
      {"climb", {"images/UI/action/iconsBG/climb.png", HintIconGroup::ActionIcon}},
      {"preview", {"images/interfejs/action_unactive.png", HintIconGroup::ActionIcon}},
      {"can", {"images/UI/INV/puszka.png", HintIconGroup::Item}},
      {"opener", {"images/UI/INV/otwieracz.png", HintIconGroup::Item}},
  };
  auto it = icons.find(name);
  return it == icons.end() ? nullptr : &it->second;
}

// The factors work out at 0.4, 0.58 and 0.1, so a picture 200 wide is drawn 80, 116 or 20 wide.
float HintDialogView::iconScale(HintIconGroup group) {
  switch (group) {
    case HintIconGroup::Control: return 0.4f;
    case HintIconGroup::ActionIcon: return 1.45f * 0.4f;
    case HintIconGroup::Item: return 0.25f * 0.4f;
  }
  return 0.4f;
}

void HintDialogView::build(HintDialog& bar) {
  bar.bar = eng::newImage(&bar, HintDialog::kBarPicture);
  bar.bar->anchorY = 1;
}

// A small state machine: "<left><right> go" gives icon "left", icon "right" and text " go". No
// empty text run arises between adjacent icons, because a text run starts only at its first
// character.
std::vector<HintRun> HintDialogView::parseText(const std::string& text) {
  enum class State { None, Text, Name };
  State state = State::None;
  std::string buffer;
  std::vector<HintRun> runs;
  for (char c : text) {
    if (c == '<') {
      if (state == State::Name) throw HintTextError();
      if (state == State::Text) runs.push_back({HintRun::Kind::Text, buffer});
      buffer.clear();
      state = State::Name;
    } else if (c == '>') {
      if (state != State::Name) throw HintTextError();
      runs.push_back({HintRun::Kind::Icon, buffer});
      buffer.clear();
      state = State::None;
    } else if (state == State::None) {
      // assign starts a fresh buffer with this character, which already belongs to the run.
      buffer.assign(1, c);
      state = State::Text;
    } else {
      buffer.push_back(c);
    }
  }
  if (state == State::Text) runs.push_back({HintRun::Kind::Text, buffer});
  return runs;
}

std::shared_ptr<HintMessage> HintDialogView::createMessage(const std::string& text) {
  auto line = std::make_shared<HintMessage>();
  line->name = "hintLine";
  float pen = kPenStart;
  auto addText = [&](const std::string& run) {
    eng::TextOptions o;
    o.text = run;
    o.font = kFont;
    o.fontSize = kFontSize;
    o.align = eng::TextAlign::Left;
    auto t = eng::newText(line.get(), o);
    t->anchorX = 0;
    t->anchorY = 0.5f;
    t->x = pen;
    t->y = kLineY;
    pen += t->width();
  };
  for (const auto& run : parseText(text)) {
    if (run.kind == HintRun::Kind::Text) {
      addText(run.value);
      continue;
    }
    const HintIcon* icon = findIcon(run.value);
    if (!icon) {
      // A name the table lacks shows as written, so the sentence still reads.
      eng::log("hint bar: no icon for <" + run.value + ">");
      addText("<" + run.value + ">");
      continue;
    }
    pen += 4;
    auto img = eng::newImage(line.get(), icon->picture);
    const float scale = iconScale(icon->group);
    img->anchorX = 0;
    img->anchorY = 0.5f;
    img->xScale = img->yScale = scale;
    // Control icons have the 4 units of space before them, the other groups after them. With the
    // pen at -350, a control picture 100 wide sits at -346 and leaves the pen at -306; an action
    // icon of that width sits at -350, ends at -292 and leaves the pen at -288.
    img->x = icon->group == HintIconGroup::Control ? pen : pen - 4;
    img->y = kLineY;
    pen += img->width() * scale;
  }
  return line;
}

}  // namespace tiptoe
