#pragma once
// The common shape of the developer menus: a dark backdrop the size of the visible area that
// takes every touch, and the menu box, which drops in from 300 above its place on show() and
// flies up on hide(), after which the menu removes itself (a hidden menu is never reused).
#include <memory>

#include "render/Factories.h"
#include "sources/ui/TextButton/Button.h"

namespace tiptoe {

class DropInMenu : public eng::Group {
 public:
  static constexpr float kDropHeight = 300;
  static constexpr float kButtonWidth = 200, kButtonHeight = 40, kLabelSize = 16;

  eng::RectPtr bg;
  eng::GroupPtr menu;
  eng::RoundedRectPtr box;

  void dropIn();
  void flyOut();

 protected:
  // The backdrop, and the menu group with its box, placed ready for the drop.
  void buildShape(float boxWidth, float boxHeight, float boxY = 0);
  std::shared_ptr<TextButton> addButton(float y, const std::string& label);
};

}  // namespace tiptoe
