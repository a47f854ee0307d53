#pragma once
// An empty group that logs its set-up and its removal.
#include "core/Display.h"

namespace tiptoe {

class Finalizable : public eng::Group {
 public:
  // Makes the group in `parent` (the stage when null) and runs init at once.
  static std::shared_ptr<Finalizable> create(eng::Group* parent = nullptr);
  void init();
};

}  // namespace tiptoe
