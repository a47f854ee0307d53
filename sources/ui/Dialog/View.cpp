/*
 * Builds the sequence bubble's parts into a Dialog, and the frame that the item bubble shares.
 * buildFrame() goes first so that the background lies lowest. The pictures follow, and the cue is
 * then raised.
 */
#include "sources/ui/Dialog/View.h"

#include "render/Factories.h"
#include "sources/ui/Dialog/Dialog.h"

namespace tiptoe {

// A smaller anchor puts the picture lower: 100 high at y 0, it spans -38 to 62 at 0.38 but -60 to
// 40 at 0.6.
float DialogView::pictureAnchorY(int style) {
  switch (style) {
    case 1: return 0.38f;
    case 4: return 0.32f;
    default: return 0.6f;
  }
}

void DialogView::buildFrame(Dialog& d, int style) {
  d.style = style;
  d.background = eng::newImage(&d, Dialog::backgroundPath(style));
  d.closeBtn = eng::newImage(&d, Dialog::kCloseCue);
  d.closeBtn->x = style == 1 ? -150.f : 150.f;
  d.closeBtn->y = -100;
  d.closeBtn->xScale = d.closeBtn->yScale = 0.001f;
  d.isShown = false;
}

void DialogView::build(Dialog& d, int style, const std::vector<std::string>& images) {
  buildFrame(d, style);
  const float anchorY = pictureAnchorY(style);
  auto add = [&](const std::string& path, float x, float y) {
    auto img = eng::newImage(&d, path);
    img->x = x;
    img->y = y;
    img->anchorY = anchorY;
    if (!d.images.empty()) img->alpha = 0;
    d.images.push_back({img, 1, false});
  };
  if (images.empty()) {
    add(Dialog::kQuestionMark, 0, -20);
    // When the time runs out, click() finds no next picture after this one and closes.
    d.autoClose = true;
  }
  for (const auto& path : images) add(path, 0, 0);
  // The cue lies over the pictures.
  d.closeBtn->toFront();
}

}  // namespace tiptoe
