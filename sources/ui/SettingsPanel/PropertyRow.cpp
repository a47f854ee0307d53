/*
 * Builds a row from a clickable label and a check box. The label holds no tick of its own: its
 * click calls the box's toggle, so the state lives in one place.
 */
#include "sources/ui/SettingsPanel/PropertyRow.h"

#include "sources/ui/BaseButton/Controller.h"

namespace tiptoe {

namespace {
// The label answers clicks by toggling the row's box.
class RowLabel : public eng::Group, public BaseButton {};
}  // namespace

std::shared_ptr<PropertyRow> PropertyRow::create(eng::ParentRef parent, float x, float y, const std::string& text,
                                                 bool ticked) {
  auto row = eng::make<PropertyRow>(parent.group);
  row->name = text;
  auto labelButton = eng::make<RowLabel>(row.get());
  eng::TextOptions o;
  o.text = text;
  o.font = eng::kSystemFontBold;
  o.fontSize = 16;
  row->label = eng::newText(labelButton.get(), o);
  // The anchor is the right edge, so longer texts grow to the left and the labels of stacked rows
  // line up beside their boxes.
  row->label->anchorX = 1;
  row->label->x = -5;
  row->label->setFillColor(0.2f, 0.15f, 0.1f);
  row->chkBox = CheckBox::create(row.get(), 15, 0, 20, ticked);
  labelButton->implementBaseButton(*labelButton);
  labelButton->onClick = [box = row->chkBox.get()](BaseButton&) { box->toggle(); };
  row->x = x;
  row->y = y;
  return row;
}

}  // namespace tiptoe
