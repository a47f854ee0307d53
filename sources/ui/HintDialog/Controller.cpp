// The hint bar's behaviour: slides, steps, and the listener that advances a step.
#include "sources/ui/HintDialog/Controller.h"

#include <algorithm>

#include "anim/Tween.h"
#include "core/Log.h"
#include "sources/base/Translator/Class.h"
#include "sources/ui/HintDialog/Class.h"
#include "sources/ui/HintDialog/View.h"

namespace tiptoe {

namespace {

// Accepts the eType payload as a std::string or a C string. A missing entry, another type or a
// null pointer gives an empty string.
std::string eventType(const eng::Event& e) {
  auto it = e.data.find("eType");
  if (it == e.data.end()) return {};
  if (auto* s = std::any_cast<std::string>(&it->second)) return *s;
  if (auto* c = std::any_cast<const char*>(&it->second)) return *c ? *c : "";
  return {};
}

}  // namespace

// --- the bar ---

float HintDialog::downY() const { return baseY + height() * yScale; }

// Raising generation_ makes the callback of a slide begun for the previous tutorial return without
// acting. Steps count from 1, so index 1 reads element 0.
void HintDialog::showTutorial(Tutorial steps) {
  ++generation_;
  tutorial = std::move(steps);
  currentMessage = 1;
  nextMessage();
}

void HintDialog::clear() {
  ++generation_;
  hide(true);
  tutorial.reset();
}

// Lowers the bar, then swaps in the step and raises it again. With two steps, the first call shows
// element 0, the second element 1, and the third finds index 3 > 2, drops the tutorial and leaves
// the bar down.
void HintDialog::nextMessage() {
  if (!tutorial) return;
  // Copied because the callback may run after currentMessage has been raised below.
  const int index = currentMessage;
  const unsigned generation = generation_;
  std::weak_ptr<eng::DisplayObject> weak = shared_from_this();
  hide(false, [weak, index, generation] {
    auto self = std::static_pointer_cast<HintDialog>(weak.lock());
    if (!self || self->generation_ != generation || !self->tutorial) return;
    if (index < 1 || index > static_cast<int>(self->tutorial->size())) {
      self->tutorial.reset();
      return;
    }
    self->showMessage((*self->tutorial)[index - 1]);
    self->show();
  });
  ++currentMessage;
}

void HintDialog::hide(bool instant, std::function<void()> done) {
  // Any slide still running is stopped, so it cannot finish later with a stale step.
  eng::transition().cancel(this);
  hidden = true;
  const float target = downY();
  auto finish = [this, done = std::move(done)] {
    removeMessage();
    if (done) done();
  };
  // A larger y is lower. When the bar is already down, finish, and done with it, runs before hide
  // returns.
  if (instant || y >= target) {
    y = target;
    finish();
    return;
  }
  auto o = eng::TweenOptions::over(100, eng::easing::inSine);
  o.set(eng::TweenProp::y, target);
  o.onComplete = [finish](const eng::DisplayPtr&) { finish(); };
  eng::transition().to(shared_from_this(), o);
}

void HintDialog::show(bool instant) {
  // hidden turns true as soon as hide starts, so a show during the downward slide still gets
  // through and reverses it.
  if (!hidden) return;
  eng::transition().cancel(this);
  hidden = false;
  if (instant) {
    y = baseY;
    return;
  }
  auto o = eng::TweenOptions::over(100, eng::easing::outSine);
  o.set(eng::TweenProp::y, baseY);
  eng::transition().to(shared_from_this(), o);
}

void HintDialog::showMessage(const TutorialStep& step) {
  std::string text = step.text;
  if (step.key) {
    auto& t = translator();
    if (t.hasTranslation(*step.key)) text = t.getTranslation(*step.key);
    else {
      eng::log("hint bar: no text for \"" + *step.key + "\"");
      if (text.empty()) text = *step.key;
    }
  }
  // Built before the old line goes: createMessage throws HintTextError on broken markup, and the
  // present line then stays.
  auto line = HintDialogView::createMessage(text);
  removeMessage();
  HintDialogController::implementMessage(line, std::static_pointer_cast<HintDialog>(shared_from_this()), step.events);
  insert(line);
  message = line;
}

void HintDialog::removeMessage() {
  if (!message) return;
  // The local pointer keeps the line alive through its removal, while message is already null.
  auto line = std::move(message);
  message.reset();
  if (!line->removed()) line->removeSelf();
}

// --- a hint line ---

void HintMessage::onTutEvent(const std::string& eType) {
  // Once the count reaches zero the line ignores further events, so it cannot advance the bar
  // twice while sliding away.
  if (eventCounter <= 0) return;
  int consumed = 0;
  for (auto it = events.begin(); it != events.end();) {
    // One event strikes every equal entry: from jump, jump, use, a single "jump" leaves 1 awaited,
    // and "use" then calls nextMessage.
    if (*it == eType) {
      it = events.erase(it);
      ++consumed;
      eng::log("tutorial event: " + eType);
    } else {
      ++it;
    }
  }
  if (consumed == 0) return;
  eventCounter -= consumed;
  if (eventCounter <= 0) {
    if (auto bar = dialog.lock()) bar->nextMessage();
  }
}

void HintDialogController::implementMessage(const std::shared_ptr<HintMessage>& message,
                                            const std::shared_ptr<HintDialog>& bar,
                                            const std::vector<std::string>& events) {
  message->dialog = bar;
  message->events = events;
  message->eventCounter = static_cast<int>(events.size());
  // A step without events gets no listener and stays until other code moves the bar on.
  if (events.empty()) return;
  std::weak_ptr<HintMessage> weak = message;
  message->event = eng::runtime().add(
      "TutEvent",
      [weak](eng::Event& e) {
        if (auto m = weak.lock(); m && !m->removed()) m->onTutEvent(eventType(e));
        return false;
      },
      message);
  message->addFinalizeListener([](eng::DisplayObject& self) {
    auto& line = static_cast<HintMessage&>(self);
    // The line may be finalized after the engine is gone, when there is no bus left to remove
    // from.
    if (line.event && eng::Engine::exists()) eng::runtime().remove(line.event);
    line.event = 0;
  });
}

}  // namespace tiptoe
