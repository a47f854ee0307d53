#pragma once
// A group of buttons of which a click resets the others: with several fingers down, the first
// button to click releases every other pressed button of the group without a click.
#include <memory>
#include <vector>

#include "sources/ui/BaseButton/Controller.h"

namespace tiptoe {

class ButtonContainer : public std::enable_shared_from_this<ButtonContainer> {
 public:
  static std::shared_ptr<ButtonContainer> create() { return std::make_shared<ButtonContainer>(); }
  void init() {}

  // Appends the button and makes this its group (a button belongs to the last group it joined).
  void addButton(const std::shared_ptr<BaseButton>& button);
  // reset() on every listed button other than `clicked`, in list order.
  void buttonClick(BaseButton& clicked);

  std::vector<std::weak_ptr<BaseButton>> buttons;  // held weakly: removed buttons just drop out
};

}  // namespace tiptoe
