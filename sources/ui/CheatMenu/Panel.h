#pragma once
// The developer's cheat menu: every level finished with random stars, the English texts, close.
#include <memory>

#include "sources/ui/DropInMenu/DropInMenu.h"

namespace tiptoe {

class CheatMenu : public DropInMenu {
 public:
  static std::shared_ptr<CheatMenu> create(eng::ParentRef parent, float x, float y);
  std::shared_ptr<TextButton> activateButton, englishButton, closeButton;
  void show() { dropIn(); }
  void hide() { flyOut(); }
};

}  // namespace tiptoe
