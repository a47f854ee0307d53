#include "sources/ui/Debug/Console/View.h"

namespace tiptoe {

void ConsoleView::build(Console& c) {
  c.alpha = 0.75f;
  c.header = ConsoleMessage::create(&c, 0, 0, {Console::kHeader, std::nullopt}, "center");
  c.cmdButton = TextButton::create(&c, 130, 7, 40, 14, "CMD", eng::kSystemFontBold, 12);
  c.messagesGroup = eng::newGroup(&c);
  c.messagesGroup->y = Console::kMessagesTop;
  // On the screen itself, not in the console: centred, its centre 15 below the top edge.
  const auto& m = eng::display();
  c.cmdInput = eng::TextField::create(m.centerX(), m.screenOriginY + 15, 150, 20);
  c.cmdInput->setVisible(false);
}

}  // namespace tiptoe
