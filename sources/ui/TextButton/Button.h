#pragma once
// A plain text button on a dark green rounded plate (developer tools).
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/ui/BaseButton/Controller.h"

namespace tiptoe {

class TextButton : public eng::Group, public BaseButton {
 public:
  static std::shared_ptr<TextButton> create(eng::ParentRef parent, float x, float y, float width, float height,
                                            const std::string& text, const std::string& font = {},
                                            float fontSize = 14);
  eng::RoundedRectPtr bg;
  eng::TextPtr label;
};

}  // namespace tiptoe
