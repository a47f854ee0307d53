/*
 * Draws a square inside a square and lets a click flip the inner one, with toggle() and setState()
 * as the path from click to callback.
 */
#include "sources/ui/CheckBox/CheckBox.h"

namespace tiptoe {

std::shared_ptr<CheckBox> CheckBox::create(eng::ParentRef parent, float x, float y, float size, bool ticked) {
  auto box = eng::make<CheckBox>(parent.group);
  box->bg = eng::newRoundedRect(box.get(), 0, 0, size, size, size / 8);
  box->bg->strokeWidth = 3;
  box->bg->setStrokeColor(34 / 255.f, 49 / 255.f, 63 / 255.f);
  box->bg->setFillColor(103 / 255.f, 128 / 255.f, 159 / 255.f);
  // Leaves an even margin of 4 on each side: a box of 40 gets an inner square of 32.
  float inner = size - 8;
  box->indicator = eng::newRoundedRect(box.get(), 0, 0, inner, inner, inner / 8);
  box->indicator->setFillColor(34 / 255.f, 49 / 255.f, 63 / 255.f);
  box->isChecked = ticked;
  box->indicator->isVisible = ticked;
  box->implementBaseButton(*box);
  box->onClick = [](BaseButton& b) { static_cast<CheckBox&>(b).toggle(); };
  box->onPress = [raw = box.get()](eng::TouchEvent*) { pressLook(*raw, 0.8f); };
  box->x = x;
  box->y = y;
  return box;
}

void CheckBox::toggle() { setState(!isChecked); }

void CheckBox::setState(bool ticked) {
  isChecked = ticked;
  indicator->isVisible = ticked;
  // Called last, so the listener already finds the new state in both isChecked and the picture.
  if (changeCallback) changeCallback(*this, isChecked);
}

}  // namespace tiptoe
