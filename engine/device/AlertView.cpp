/*
 * Lays out an alert in content units: backdrop, box, title, message, then a row of buttons. The
 * texts are created before the layout is fixed, because their measured heights decide the box
 * height and from that every vertical position. Taps are reported only through onPick; closing the
 * view is left to the caller.
 */
#include "device/AlertView.h"

#include <algorithm>
#include <memory>

#include "core/Engine.h"
#include "input/Touch.h"
#include "render/Factories.h"

namespace eng {
namespace {
constexpr float kBoxWidth = 270, kPad = 14, kButtonHeight = 30, kGap = 8;
constexpr float kTitleSize = 15, kMessageSize = 12, kButtonTextSize = 13;
}  // namespace

AlertView buildAlertView(const std::string& title, const std::string& message,
                         const std::vector<std::string>& labels, std::function<void(int)> onPick) {
  const auto& m = display();
  AlertView view;
  view.group = newGroup(nullptr);
  view.group->name = "alert";

  // Centred on the whole window, not just the content area, so the letter-box margins are covered
  // too; the 2 extra units reach one unit past each edge.
  auto backdrop = newRect(view.group, m.screenOriginX + m.actualContentWidth / 2,
                          m.screenOriginY + m.actualContentHeight / 2, m.actualContentWidth + 2,
                          m.actualContentHeight + 2);
  backdrop->setFillColor(0, 0, 0, 0.45f);
  backdrop->isHitTestable = true;
  backdrop->name = "alert backdrop";
  backdrop->touch = [](TouchEvent&) { return true; };

  // The height of 100 is provisional and is replaced once the texts are measured.
  auto box = newRoundedRect(view.group, m.centerX(), m.centerY(), kBoxWidth, 100, 10);
  box->setFillColor(0.95f, 0.95f, 0.95f, 0.97f);
  box->name = "alert box";
  // Touches on the box but outside the buttons end here and do nothing.
  box->touch = [](TouchEvent&) { return true; };

  float inner = kBoxWidth - 2 * kPad;
  TextOptions to;
  to.text = title;
  to.font = kSystemFontBold;
  to.fontSize = kTitleSize;
  to.width = inner;
  to.align = TextAlign::Center;
  auto titleText = newText(view.group, to);
  titleText->setFillColor(0, 0, 0);
  titleText->name = "alert title";

  // The same options are reused, so the message keeps the title's wrap width and centring.
  to.text = message;
  to.font = kSystemFont;
  to.fontSize = kMessageSize;
  auto messageText = newText(view.group, to);
  messageText->setFillColor(0.15f, 0.15f, 0.15f);
  messageText->name = "alert message";

  // Measured heights; a font that could not load measures 0, so keep a line's worth.
  float titleH = title.empty() ? 0 : std::max(titleText->height(), kTitleSize * 1.2f);
  float messageH = message.empty() ? 0 : std::max(messageText->height(), kMessageSize * 1.2f);
  // The gap between the texts counts only when both are there. With one-line minimum heights of 18
  // and 14.4 and some buttons, this is 14 + 18 + 8 + 14.4 + 12 + 30 + 14 = 110.4.
  float boxH = kPad + titleH + (titleH > 0 && messageH > 0 ? kGap : 0) + messageH + kGap * 1.5f +
               (labels.empty() ? 0 : kButtonHeight) + kPad;
  box->h = boxH;
  float top = m.centerY() - boxH / 2;
  titleText->x = m.centerX();
  titleText->y = top + kPad + titleH / 2;
  messageText->x = m.centerX();
  messageText->y = top + kPad + titleH + (titleH > 0 ? kGap : 0) + messageH / 2;

  int n = static_cast<int>(labels.size());
  // Buttons share the inner width equally after the gaps. Two buttons get (242 - 8) / 2 = 117
  // each, with centres 62.5 units left and right of the middle.
  float buttonW = n > 0 ? (inner - kGap * (n - 1)) / n : 0;
  float buttonY = top + boxH - kPad - kButtonHeight / 2;
  for (int i = 0; i < n; ++i) {
    float bx = m.centerX() - inner / 2 + buttonW / 2 + i * (buttonW + kGap);
    auto button = newRoundedRect(view.group, bx, buttonY, buttonW, kButtonHeight, 6);
    button->setFillColor(0.25f, 0.45f, 0.85f);
    button->name = "alert button " + std::to_string(i + 1);
    TextOptions lo;
    lo.text = labels[i];
    lo.font = kSystemFontBold;
    lo.fontSize = kButtonTextSize;
    lo.x = bx;
    lo.y = buttonY;
    lo.align = TextAlign::Center;
    auto label = newText(view.group, lo);
    label->setFillColor(1, 1, 1);
    // A tap: the touch must begin and end on the button.
    auto armed = std::make_shared<int64_t>(-1);
    // armed holds the id of the touch that began on this button, or -1 for none. It is shared
    // through a pointer, so copies of this handler see the same state. Indices are reported from
    // 1.
    button->touch = [armed, i, onPick](TouchEvent& ev) {
      if (ev.phase == "began") *armed = ev.id;
      else if (ev.phase == "ended" && *armed == ev.id) onPick(i + 1);
      else if (ev.phase == "cancelled") *armed = -1;
      return true;
    };
    view.buttons.push_back(button);
  }
  return view;
}

}  // namespace eng
