/*
 * Creates a console line with an optional life timer, and removes it through hide(), which both
 * the timer and outside callers can use.
 */
#include "sources/ui/Debug/Console/MessageWidget/Message.h"

#include "sources/ui/Debug/Console/MessageWidget/View.h"

namespace tiptoe {

std::shared_ptr<ConsoleMessage> ConsoleMessage::create(eng::ParentRef parent, float x, float y,
                                                       const ConsoleMessageRecord& record,
                                                       const std::string& align, double lifeMs) {
  auto m = eng::make<ConsoleMessage>(parent.group);
  m->name = "consoleMessage";
  ConsoleMessageView::build(*m, record, align == "left");
  m->x = x;
  m->y = y;
  if (lifeMs >= 0) {
    std::weak_ptr<eng::DisplayObject> weak = m;
    // A weak pointer, so a pending timer does not keep the line alive.
    m->life_ = eng::performWithDelay(m, lifeMs, [weak](eng::TimerEvent&) {
      if (auto self = std::static_pointer_cast<ConsoleMessage>(weak.lock())) self->hide();
    });
  }
  return m;
}

void ConsoleMessage::hide() {
  if (removed()) return;
  life_.cancel();
  // Holds the line until the end of this method, even if the callback drops the last other owner.
  auto keep = shared_from_this();
  if (closeCallback) {
    auto cb = closeCallback;
    cb(*this);
  }
  removeSelf();
}

}  // namespace tiptoe
