#pragma once
// The tile of one level in the level menu: the star picture with the number (or a keyhole) on
// top. A locked tile has no touch listener at all; an unlocked one swallows touches until the
// menu sets touchEnabled when its hop-in ends, then clicks like any button.
#include <any>
#include <memory>

#include "render/Factories.h"
#include "sources/ui/BaseButton/Controller.h"

namespace tiptoe {

struct LevelWidgetOptions {
  int label = 1;      // the level's id, 1 to 15
  int starCount = 0;  // 0 to 3
  bool locked = false;
  bool wip = false;
  std::any userData{};
};

class LevelWidget : public eng::Group, public BaseButton {
 public:
  static std::shared_ptr<LevelWidget> create(eng::ParentRef parent, float x, float y, const LevelWidgetOptions& options);

  eng::ImagePtr bg, top;
  eng::TextPtr wipMark;  // only with `wip`
  bool touchEnabled = false;
  TouchFn baseTouch;
};

}  // namespace tiptoe
