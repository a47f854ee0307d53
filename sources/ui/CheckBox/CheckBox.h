#pragma once
// A check box drawn from two rounded squares (developer tools). setState always notifies.
#include <functional>
#include <memory>

#include "render/Factories.h"
#include "sources/ui/BaseButton/Controller.h"

namespace tiptoe {

class CheckBox : public eng::Group, public BaseButton {
 public:
  static std::shared_ptr<CheckBox> create(eng::ParentRef parent, float x, float y, float size, bool ticked = false);

  bool isChecked = false;
  eng::RoundedRectPtr bg, indicator;
  std::function<void(CheckBox&, bool)> changeCallback;

  void toggle();
  void setState(bool ticked);
};

}  // namespace tiptoe
