/*
 * Makes the two kinds of bubble in the same order: set the scale and mode, let a view build the
 * pictures, place the bubble, then start its behaviour. implementController() comes last because
 * it reads the pictures and the mode and starts the pop-up at once.
 */
#include "sources/ui/Dialog/Dialog.h"

#include "sources/ui/Dialog/View.h"
#include "sources/ui/Dialog/ViewItem.h"

namespace tiptoe {

std::string Dialog::backgroundPath(int style) { return "images/UI/dialog/tlo" + std::to_string(style) + ".png"; }

namespace {

// Starts the bubble almost invisibly small; show() grows it from here to contentScale.
void place(Dialog& d, float x, float y) {
  d.x = x;
  d.y = y;
  d.xScale = d.yScale = 0.001f;
}

}  // namespace

std::shared_ptr<Dialog> Dialog::create(eng::ParentRef parent, float x, float y, float contentScale, int style,
                                       const std::vector<std::string>& images, bool autoAdvance) {
  auto d = eng::make<Dialog>(parent.group);
  d->name = "pictureBubble";
  d->contentScale = contentScale;
  d->autoAdvance = autoAdvance;
  DialogView::build(*d, style, images);
  place(*d, x, y);
  d->implementController();
  return d;
}

std::shared_ptr<Dialog> Dialog::newWithItem(eng::ParentRef parent, float x, float y, float contentScale, int style,
                                            const std::string& itemImage) {
  auto d = eng::make<Dialog>(parent.group);
  d->name = "itemBubble";
  d->contentScale = contentScale;
  d->autoAdvance = true;
  DialogViewItem::build(*d, style, itemImage);
  place(*d, x, y);
  d->implementController();
  return d;
}

}  // namespace tiptoe
