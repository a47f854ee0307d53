#pragma once
// A labelled check box: the label's right end 5 left of the row's origin, the box 15 right of
// it. A click on the label toggles the box as a click on the box does.
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/ui/CheckBox/CheckBox.h"

namespace tiptoe {

class PropertyRow : public eng::Group {
 public:
  static std::shared_ptr<PropertyRow> create(eng::ParentRef parent, float x, float y, const std::string& text,
                                             bool ticked);
  eng::TextPtr label;
  std::shared_ptr<CheckBox> chkBox;
};

}  // namespace tiptoe
