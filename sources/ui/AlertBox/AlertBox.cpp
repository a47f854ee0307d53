/*
 * Builds a modal question from a backdrop, a text and two buttons, and runs it through the panel
 * hooks. Showing pops the menu in and only then accepts answers; an answer goes to the caller's
 * callback, then hide starts the pop-out, and the hidden hook runs when that ends. The active flag
 * ties these stages together.
 */
#include "sources/ui/AlertBox/AlertBox.h"

#include "anim/Tween.h"
#include "sources/ui/PanelController/PopTweens.h"
#include "sources/base/customTimer.h"
#include "sources/effects/easing/ui.h"

namespace tiptoe {

std::shared_ptr<AlertBox> AlertBox::create(eng::ParentRef parent, float x, float y, const std::string& text) {
  auto a = eng::make<AlertBox>(parent.group);
  a->name = "AlertBox";
  const auto& m = eng::display();
  a->bg = eng::newRect(a.get(), 0, 0, m.actualContentWidth, m.actualContentHeight);
  a->bg->setFillColor(0, 0, 0, 0.8f);
  a->menu = eng::newGroup(a.get());
  a->acceptButton = SpriteButton::create(a->menu, 44, 42, "images/UI/alert/ok.png", 0.32f, true);
  a->cancelButton = SpriteButton::create(a->menu, -40, 42, "images/UI/alert/no_ok.png", 0.32f, true);
  eng::TextOptions t;
  t.text = text;
  t.width = 300;
  t.font = kFont;
  t.fontSize = 25;
  t.align = eng::TextAlign::Center;
  a->question = eng::newText(a->menu, t);
  a->question->anchorY = 1;  // grows upward from the menu's origin

  // The alert's own controller.
  a->active = false;
  a->bg->alpha = 0;
  a->menu->xScale = a->menu->yScale = 0.001f;
  a->menu->alpha = 0;
  a->bg->touch = [](eng::TouchEvent&) { return true; };
  // The hooks hold a raw pointer because the alert owns them through its children and members; a
  // shared pointer here would form a cycle and keep the alert alive for good.
  a->acceptButton->onClick = [raw = a.get()](BaseButton&) { raw->answer(true); };
  a->cancelButton->onClick = [raw = a.get()](BaseButton&) { raw->answer(false); };
  a->hiddenCallback = [raw = a.get()] { raw->removeSelf(); };
  a->show = [raw = a.get()](const PanelArgs&) { raw->ownShow(); };
  a->hide = [raw = a.get()](const PanelArgs&) { raw->ownHide(); };
  a->finalize = [] {};
  // Comes after show and hide are set, since the panel code works on those hooks.
  a->implementPanel(*a);

  a->x = x;
  a->y = y;
  return a;
}

void AlertBox::ownShow() {
  toFront();
  std::weak_ptr<eng::DisplayObject> weak = shared_from_this();
  popInPanel(menu, bg, 200, [this, weak](const eng::DisplayPtr&) {
    if (weak.expired()) return;
    active = true;
    acceptButton->show();
    auto keep = weak;
    // The cancel button appears 100 ms after the accept button. The alert may be answered and
    // removed in that time, so the timer holds only a weak pointer and checks it.
    trackedTimers().createTimer(100, [this, keep] {
      if (auto self = keep.lock(); self && !self->removed()) cancelButton->show();
    });
  });
}

void AlertBox::ownHide() {
  active = false;
  popOutPanel(menu, bg, [this](const eng::DisplayPtr&) {
    acceptButton->hide();
    cancelButton->hide();
    if (hiddenCallback) {
      // Runs a copy, because the default hook removes the alert and could otherwise destroy the
      // function while it executes.
      auto cb = hiddenCallback;
      cb();
    }
  });
}

void AlertBox::answer(bool ok) {
  // Drops taps that arrive before the pop-in ends or after ownHide() has cleared the flag.
  if (!active) return;
  // Keep the alert alive while the caller's hook runs.
  auto keep = shared_from_this();
  if (callback) callback(*this, ok);
  hide({});  // the stack's wrapper: pops the top entry
}

}  // namespace tiptoe
