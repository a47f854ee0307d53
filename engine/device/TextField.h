#pragma once
// A native single-line text field: a light box with its text, on the stage above the scenes.
// While it holds the keyboard focus (setFocus), what the user types goes into it (Input's
// text entry) and a caret shows at its end. userInput hears each step of an edit:
//   "began"     the field took the focus;
//   "editing"   the text changed;
//   "submitted" Return was pressed (the field keeps the focus: the owner decides);
//   "ended"     the focus went (Escape, setFocus(false), hiding, removal).
// The field keeps its text when the focus goes. Removing it ends the text entry it holds.
#include <functional>
#include <memory>
#include <string>

#include "core/Display.h"
#include "render/Factories.h"

namespace eng {

class TextField : public Group {
 public:
  // Centred on (x, y) in content units, on the stage.
  static std::shared_ptr<TextField> create(float x, float y, float width, float height);

  const std::string& text() const { return text_; }
  void setText(const std::string& t);
  void setFocus(bool on);
  bool focused() const { return focused_; }
  // Hides (ending the edit when it has the focus) or shows the field.
  void setVisible(bool on);

  std::function<void(TextField&, const std::string& phase)> userInput;

  float fieldWidth = 0, fieldHeight = 0;
  RoundedRectPtr box;
  TextPtr label;

 private:
  void refresh();
  void tell(const std::string& phase);
  void endFocus(bool notify);
  std::string text_;
  bool focused_ = false;
};

// Removes the last whole UTF-8 character of `s` (a backspace).
void popUtf8(std::string& s);

}  // namespace eng
