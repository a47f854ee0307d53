/*
 * Turns touches near the bottom-right corner into key events or item calls, choosing the button
 * whose centre is nearer to the finger. The cluster wiring passes a touch through touchBegan,
 * touchMoved and touchEnded, and the buttons' pressed flags tell which press still needs its
 * release. The app-wide event drives the action button through the same press and release methods.
 * init must come first, because the touch and press methods use the buttons without checking them.
 */
#include "sources/controls/ClusterTouch.h"
#include "sources/controls/action_buttons.h"

#include <stdexcept>

#include "sources/controls/KeySender.h"
#include "sources/other/math.h"

namespace tiptoe {

ActionButtons& actionButtons() { return eng::Engine::current().service<ActionButtons>(); }

ActionButtons::~ActionButtons() {
  if (engine_ && listener_) engine_->runtime().remove(listener_);
}

void ActionButtons::init() {
  if (group) return;
  const auto& m = eng::display();
  float right = m.screenOriginX + m.actualContentWidth;
  float bottom = m.screenOriginY + m.actualContentHeight;
  group = eng::newGroup(nullptr);
  group->name = "action_buttons";
  // Centred on the screen corner, so a quarter of the circle is on screen. Its radius of 100 takes
  // in both centres: jump is about 67 from the corner and action about 76.
  background = eng::newCircle(group, right, bottom, kHitRadius);
  background->alpha = 0;
  background->isHitTestable = true;
  background->name = "action_hit";
  jumpButton = ControlButton::create(group, right - 30, bottom - 60, "images/interfejs/jump.png");
  actionButton = ControlButton::create(group, right - 70, bottom - 30, "images/interfejs/action_unactive.png");
  // Never shown and out of the group, so no touch reaches it.
  lizardButton = ControlButton::create(nullptr, right - 70, bottom - 90, "images/lizardButton.png", 0.1f);
  lizardButton->image->isVisible = false;
  // Needed for the action button's pulse: without the flag a press would leave isShining set, and
  // release() would then return early with the picture still enlarged.
  for (auto* b : {jumpButton.get(), actionButton.get(), lizardButton.get()}) b->pulses = true;
  implementTouch();
  actionButton->shine();
  enableTouch();
  listener_ = eng::runtime().add("actionButton", [this](eng::Event& e) {
    if (e.phase == "down") actionButtonPressed();
    else actionButtonReleased();
    return false;
  });
}

void ActionButtons::implementTouch() {
  wireClusterTouch(
      touchController, *background, [this](eng::TouchEvent& ev) { touchBegan(ev); },
      [this](eng::TouchEvent& ev) { touchMoved(ev); }, [this](eng::TouchEvent& ev) { touchEnded(ev); });
}

void ActionButtons::isInitialized() const {
  if (!jumpButton || !actionButton || !background) throw std::logic_error(kNotInitialized);
}

void ActionButtons::jumpButtonPressed() {
  jumpButton->press();
  auto item = actionButton->item.lock();
  if (item && item->jumpUse()) {
    item->use();
  } else {
    sendKey("down", "space");
  }
}

void ActionButtons::jumpButtonReleased() {
  jumpButton->release();
  // Sent even when the press used an item and sent no "down", so a listener can get an "up" on its
  // own.
  sendKey("up", "space");
}

void ActionButtons::actionButtonPressed() {
  actionButton->press();
  auto item = actionButton->item.lock();
  if (item) {
    // Remembered before use() because `item` can change while the button is held; the release must
    // reach the item this press began with.
    if (item->hasRelease()) actionButton->itemr = item;
    item->use();
  } else {
    sendKey("down", "down");
  }
}

void ActionButtons::actionButtonReleased() {
  actionButton->release();
  auto held = actionButton->itemr.lock();
  // Cleared before the release call, so one press releases its item at most once. If the item has
  // gone, the "up" key is sent instead.
  actionButton->itemr.reset();
  if (held && held->hasRelease()) {
    held->release();
  } else {
    sendKey("up", "down");
  }
}

void ActionButtons::reset() {
  if (!jumpButton || !actionButton || !lizardButton) return;
  jumpButton->release();
  actionButton->release();
  lizardButton->release();
}

bool ActionButtons::jumpIsNearer(const eng::TouchEvent& ev) const {
  math::Point p{ev.x, ev.y};
  double dj = math::distance(p, math::Point{jumpButton->x(), jumpButton->y()});
  double da = math::distance(p, math::Point{actionButton->x(), actionButton->y()});
  // A tie goes to jump. A finger 50 left of and 50 above the corner is about 22 from jump and 28
  // from action, so jump wins.
  return dj <= da;
}

void ActionButtons::touchBegan(eng::TouchEvent& ev) {
  // A new touch always presses afresh and lets go of the rest of the cluster.
  if (jumpIsNearer(ev)) {
    // A jump still held from before is let go first, so its "up" precedes the new "down".
    if (jumpButton->pressed) jumpButtonReleased();
    jumpButtonPressed();
    actionButtonReleased();
    lizardButtonReleased();
  } else {
    if (actionButton->pressed) actionButtonReleased();
    actionButtonPressed();
    jumpButtonReleased();
    lizardButtonReleased();
  }
}

void ActionButtons::touchMoved(eng::TouchEvent& ev) {
  if (jumpIsNearer(ev)) {
    // The wiring also calls this straight after touchBegan; the pressed tests keep that call, and
    // later moves near the same button, from pressing twice.
    if (!jumpButton->pressed) jumpButtonPressed();
    if (actionButton->pressed) actionButtonReleased();
  } else {
    if (!actionButton->pressed) actionButtonPressed();
    if (jumpButton->pressed) jumpButtonReleased();
  }
}

void ActionButtons::touchEnded(eng::TouchEvent&) {
  if (actionButton->pressed) actionButtonReleased();
  if (jumpButton->pressed) jumpButtonReleased();
  if (lizardButton->pressed) lizardButtonReleased();
}

}  // namespace tiptoe
