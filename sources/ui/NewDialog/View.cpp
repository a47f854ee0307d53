// The conversation's look: the backdrop and buttons, and the speech lines.
#include "core/Engine.h"
#include "sources/ui/NewDialog/Class.h"
#include "sources/ui/SpriteButton/Button.h"

namespace tiptoe {

namespace {

constexpr float kFrameX = 60;
constexpr float kFrameAnchorY = 0.47f;
constexpr float kTextX = -400;
constexpr float kTextWidth = 785;
constexpr float kLeftFontSize = 36, kRightFontSize = 35;
constexpr float kLeftPortraitX = -540, kRightPortraitX = 510;

// Both sides share this layout, in unscaled picture units around the line's centre; the scale set
// near the end shrinks everything together.
DialogLinePtr createLine(bool left, const std::string& speaker, const std::string& portrait, const std::string& text) {
  const SpeakerColor* color = ConversationTables::speakerColor(speaker);
  const char* file = ConversationTables::portraitFile(portrait);
  // Throws when either look-up failed, so both pointers are valid below. The text stands in the
  // key field and therefore appears in the error message.
  if (!color || !file) ConversationTables::check({"", speaker, portrait, text, {}});

  auto line = std::make_shared<DialogLine>();
  line->name = "dialogLine";
  line->frame = eng::newImage(line.get(), NewDialog::kFramePicture);
  line->frame->anchorY = kFrameAnchorY;
  line->frame->x = left ? -kFrameX : kFrameX;
  // The same frame picture is mirrored for right lines. Just the frame is flipped, so the text and
  // the portrait keep their normal direction.
  if (!left) line->frame->xScale = -1;
  eng::setFillColor(*line->frame, color->r, color->g, color->b);

  eng::TextOptions o;
  o.text = text;
  o.width = kTextWidth;
  o.font = NewDialog::kFont;
  o.fontSize = left ? kLeftFontSize : kRightFontSize;
  o.align = eng::TextAlign::Left;
  line->text = eng::newText(line.get(), o);
  // With the anchor at the left edge, x is where the text begins: it spans -400 to 385 before
  // scaling on both sides.
  line->text->anchorX = 0;
  line->text->x = kTextX;

  const std::string picture = std::string(ConversationTables::kPortraitFolder) + file;
  line->portrait = eng::newImage(line.get(), picture);
  line->portrait->name = picture;
  line->portrait->x = left ? kLeftPortraitX : kRightPortraitX;

  // At 8/27 the 785-wide text takes about 233 units on screen, and font size 36 comes out near
  // 10.7.
  line->xScale = line->yScale = NewDialog::kLineScale;
  // Starts invisible so that nothing flashes up before show() fades the line in.
  line->alpha = 0;
  return line;
}

}  // namespace

void NewDialogView::build(NewDialog& d) {
  const auto& m = eng::display();
  d.mainView = eng::newGroup(&d);
  d.mainView->name = "dialogView";
  d.mainView->alpha = 0;
  // Centred on the talk's own position, so it covers the screen only when the talk is placed at
  // the screen's centre.
  d.backdrop = eng::newRect(d.mainView, 0, 0, m.actualContentWidth, m.actualContentHeight);
  d.backdrop->setFillColor(0, 0, 0);
  d.backdrop->alpha = 0.8f;
  // Created after the backdrop and before the buttons, so lines are drawn above the dimming and
  // the buttons above the lines.
  d.messageGroup = eng::newGroup(d.mainView);
  d.messageGroup->name = "messageGroup";
  // Thirty units in from the edges: on a 480 by 320 screen the next button is at (210, 130),
  // bottom right, and skip at (210, -130), top right.
  const float bx = m.actualContentWidth / 2 - 30, by = m.actualContentHeight / 2 - 30;
  d.nextBtn = SpriteButton::create(d.mainView, bx, by, NewDialog::kNextPicture, NewDialog::kButtonScale);
  d.skipBtn = SpriteButton::create(d.mainView, bx, -by, NewDialog::kSkipPicture, NewDialog::kButtonScale);
}

DialogLinePtr NewDialogView::createMessageWidget(const std::string& side, const std::string& speaker,
                                                 const std::string& portrait, const std::string& text) {
  return side == "left" ? createLeftMSW(speaker, portrait, text) : createRightMSW(speaker, portrait, text);
}

DialogLinePtr NewDialogView::createLeftMSW(const std::string& speaker, const std::string& portrait,
                                           const std::string& text) {
  return createLine(true, speaker, portrait, text);
}

DialogLinePtr NewDialogView::createRightMSW(const std::string& speaker, const std::string& portrait,
                                            const std::string& text) {
  return createLine(false, speaker, portrait, text);
}

}  // namespace tiptoe
