/*
 * Stacks two pictures in one group and shows the one that matches isChecked. A click arrives
 * through the button's onClick and flips the state in toggle, while setState sets it directly;
 * both refresh the pictures before calling changeCallback, so the callback sees the new look.
 */
#include "sources/ui/ImgChkBox/CheckBox.h"

namespace tiptoe {

std::shared_ptr<ImgChkBox> ImgChkBox::create(eng::ParentRef parent, float x, float y, const std::string& tickedPicture,
                                             const std::string& untickedPicture, bool ticked, bool startHidden) {
  auto box = eng::make<ImgChkBox>(parent.group);
  box->name = tickedPicture;
  box->uncheckedSprite = eng::newImage(box.get(), untickedPicture);
  box->checkedSprite = eng::newImage(box.get(), tickedPicture);
  box->isChecked = ticked;
  box->implementBaseButton(*box);
  box->onClick = [](BaseButton& b) { static_cast<ImgChkBox&>(b).toggle(); };
  box->onPress = [raw = box.get()](eng::TouchEvent*) { pressLook(*raw, 0.95f); };
  box->implementImageButton(*box, Gate::ReportBase);
  box->updatePictures();
  box->x = x;
  box->y = y;
  if (startHidden) {
    // Hidden here means shrunk almost to nothing with touches off; isVisible is not changed.
    box->xScale = box->yScale = 0.001f;
    box->touchEnabled = false;
  }
  return box;
}

void ImgChkBox::updatePictures() {
  checkedSprite->isVisible = isChecked;
  uncheckedSprite->isVisible = !isChecked;
}

void ImgChkBox::toggle() {
  isChecked = !isChecked;
  updatePictures();
  if (changeCallback) changeCallback(*this, isChecked);
}

void ImgChkBox::setState(bool ticked, bool notify) {
  isChecked = ticked;
  updatePictures();
  if (changeCallback && notify) changeCallback(*this, isChecked);
}

// Multiplies the present scale, so calls add up: 0.5 twice leaves 0.25.
void ImgChkBox::scale(float s) {
  for (auto* p : {uncheckedSprite.get(), checkedSprite.get()}) {
    p->xScale *= s;
    p->yScale *= s;
  }
}

}  // namespace tiptoe
