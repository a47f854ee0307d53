#pragma once
#include "sources/ui/Debug/Console/MessageWidget/Message.h"

namespace tiptoe {

struct ConsoleMessageView {
  // Builds the line's parts and sets its mHeight.
  static void build(ConsoleMessage& m, const ConsoleMessageRecord& record, bool left);
};

}  // namespace tiptoe
