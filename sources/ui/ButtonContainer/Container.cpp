/*
 * Links buttons and their group through weak pointers both ways, and resets a clicked button's
 * siblings over a copy of the list.
 */
#include "sources/ui/ButtonContainer/Container.h"

namespace tiptoe {

void ButtonContainer::addButton(const std::shared_ptr<BaseButton>& button) {
  if (!button) return;
  buttons.push_back(button);
  button->container = weak_from_this();
}

void ButtonContainer::buttonClick(BaseButton& clicked) {
  auto list = buttons;  // a reset may change the list
  for (auto& w : list) {
    auto b = w.lock();
    if (b && b.get() != &clicked) b->reset();
  }
}

}  // namespace tiptoe
