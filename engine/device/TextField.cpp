/*
 * Builds a one-line edit box and runs its editing session through the engine's shared text entry.
 * Taking the focus registers a receiver with Input; what arrives there changes the text, redraws
 * the label and then tells the owner's hook. Losing the focus by a hide, a removal, a cancel or a
 * call goes through endFocus, which hands the entry back before the hook hears of it.
 */
#include "device/TextField.h"

#include "input/Input.h"

namespace eng {

std::shared_ptr<TextField> TextField::create(float x, float y, float width, float height) {
  auto f = make<TextField>(nullptr);
  f->name = "textField";
  f->fieldWidth = width;
  f->fieldHeight = height;
  f->box = newRoundedRect(f.get(), 0, 0, width, height, 3);
  f->box->setFillColor(0.96f, 0.96f, 0.93f);
  f->box->strokeWidth = 1;
  f->box->setStrokeColor(0.3f, 0.3f, 0.3f);
  TextOptions o;
  o.fontSize = height * 0.6f;
  f->label = newText(f.get(), o);
  f->label->anchorX = 0;
  f->label->x = -width / 2 + 4;
  f->label->setFillColor(0.1f, 0.1f, 0.1f);
  f->x = x;
  f->y = y;
  // A tap on the field takes the focus, as on a touch screen.
  f->touch = [raw = f.get()](TouchEvent& e) {
    // A plain pointer is enough, since the field owns this closure; a shared one would keep the
    // field alive for ever.
    if (e.phase == "ended" && !raw->focused_) raw->setFocus(true);
    return true;
  };
  f->addFinalizeListener([](DisplayObject& self) { static_cast<TextField&>(self).endFocus(true); });
  f->refresh();
  return f;
}

void TextField::setText(const std::string& t) {
  text_ = t;
  refresh();
}

void TextField::refresh() {
  if (label) label->setText(focused_ ? text_ + "|" : text_);
}

void TextField::tell(const std::string& phase) {
  if (!userInput) return;
  // The hook may drop the last reference to the field or replace userInput while it runs, so both
  // are held here.
  auto keep = std::static_pointer_cast<TextField>(shared_from_this());
  auto hook = userInput;
  hook(*this, phase);
}

void TextField::setFocus(bool on) {
  if (!on) {
    endFocus(true);
    return;
  }
  if (focused_ || removed()) return;
  focused_ = true;
  // Input stores the receiver and may outlive the field, so it must not own it.
  std::weak_ptr<DisplayObject> weak = shared_from_this();
  input().beginTextInput([weak](const Input::TextInputEvent& e) {
    auto self = std::static_pointer_cast<TextField>(weak.lock());
    if (!self || !self->focused_) {
      // The field went without giving the entry back: give it back now.
      input().endTextInput();
      return;
    }
    if (e.kind == "text") {
      self->text_ += e.text;
      self->refresh();
      self->tell("editing");
    } else if (e.kind == "backspace") {
      if (self->text_.empty()) return;
      popUtf8(self->text_);
      self->refresh();
      self->tell("editing");
    } else if (e.kind == "submit") {
      self->tell("submitted");
    } else if (e.kind == "cancel") {
      self->endFocus(true);
    }
  });
  refresh();
  tell("began");
}

void TextField::endFocus(bool notify) {
  if (!focused_) return;
  // Cleared first, so that a hook that ends the focus again returns at once.
  focused_ = false;
  if (Engine::exists())
    if (auto* in = Engine::current().findService<Input>()) in->endTextInput();
  refresh();
  if (notify) tell("ended");
}

void TextField::setVisible(bool on) {
  isVisible = on;
  if (!on) endFocus(true);
}

// Continuation bytes look like 10xxxxxx: for "é" (C3 A9) A9 goes, then C3 goes and stops the loop.
void popUtf8(std::string& s) {
  while (!s.empty()) {
    unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) break;  // the lead byte (or a plain ASCII character) ends it
  }
}

}  // namespace eng
