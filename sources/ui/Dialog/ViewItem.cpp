/*
 * Puts one item picture and a question mark into the shared frame, as a one-picture sequence, so
 * the first click() closes it.
 */
#include "sources/ui/Dialog/ViewItem.h"

#include <algorithm>

#include "render/Factories.h"
#include "sources/ui/Dialog/Dialog.h"
#include "sources/ui/Dialog/View.h"

namespace tiptoe {

void DialogViewItem::build(Dialog& d, int style, const std::string& itemImage) {
  DialogView::buildFrame(d, style);
  auto item = eng::newImage(&d, itemImage);
  item->x = -40;
  item->y = -20;
  const float w = item->width(), h = item->height();
  // The tighter side decides: 240 x 160 gives min(0.5, 0.75) = 0.5, so 120 x 80. Smaller pictures
  // are enlarged, and one without a size keeps scale 1.
  const float scale = (w > 0 && h > 0) ? std::min(kItemBox / w, kItemBox / h) : 1.f;
  item->xScale = item->yScale = scale;
  d.images.push_back({item, scale, false});
  d.qm = eng::newImage(&d, Dialog::kQuestionMark);
  d.qm->x = 75;
  d.qm->y = -20;
  d.closeBtn->toFront();
}

}  // namespace tiptoe
