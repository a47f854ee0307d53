#pragma once
// A text button with a drop shadow, the image button's gate and pop-in (the main menu's buttons).
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/ui/BaseButton/Controller.h"
#include "sources/ui/SpriteButton/Controller.h"

namespace tiptoe {

struct TextButton2Options {
  float scale = 1;
  std::string key{};  // translation key; its text replaces `text`
  std::string text = "BUTTON";
  std::string font{};  // the default font when empty
  float fontSize = 30;
  float offset = 2;  // shadow offset, times scale
};

class TextButton2 : public eng::Group, public BaseButton, public ImageButtonController {
 public:
  static std::shared_ptr<TextButton2> create(eng::ParentRef parent, float x, float y, TextButton2Options options = {},
                                             bool hidden = false);
  eng::TextPtr labelShadow, label;
};

}  // namespace tiptoe
