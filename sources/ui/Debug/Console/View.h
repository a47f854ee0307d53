#pragma once
#include "sources/ui/Debug/Console/Panel.h"

namespace tiptoe {

struct ConsoleView {
  // The header line, the CMD button, the message group and the hidden text field.
  static void build(Console& c);
};

}  // namespace tiptoe
