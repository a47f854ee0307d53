/*
 * Turns the time between frames into a shrinking number of seconds on screen, and can make that
 * number swell and shrink in a loop. Once create has registered the frame listener, control runs
 * from onFrame, which works out the elapsed time, to update, which changes the seconds and the
 * text. The listener and the tween callbacks hold weak references, so none of them keeps the timer
 * alive.
 */
#include "sources/ui/Timer/Timer.h"

#include <cstdio>

#include "anim/Tween.h"
#include "core/Log.h"

namespace tiptoe {

std::shared_ptr<CountdownTimer> CountdownTimer::create(float x, float y, float scale, double seconds) {
  auto t = eng::make<CountdownTimer>(nullptr);
  t->name = "CountdownTimer";
  eng::TextOptions o;
  o.text = "timer";
  o.fontSize = 16;
  t->label = eng::newText(t.get(), o);
  t->label->anchorX = 0;
  t->x = x;
  t->y = y;
  t->xScale = t->yScale = scale;
  t->time = seconds;
  std::weak_ptr<eng::DisplayObject> weak = t;
  eng::runtime().add(
      "enterFrame",
      [weak](eng::Event& e) {
        if (auto self = std::static_pointer_cast<CountdownTimer>(weak.lock())) self->onFrame(e.time);
        return false;
      },
      t);
  t->addFinalizeListener([](eng::DisplayObject& self) {
    auto& me = static_cast<CountdownTimer&>(self);
    eng::transition().cancel(me.label.get());
    eng::transition().cancel(&me);
    eng::log("timer:finalize()");
  });
  return t;
}

void CountdownTimer::onFrame(double eventTimeMs) {
  // The first frame has nothing to compare with and only records its time. Stopped frames are
  // recorded too, so a later start does not subtract the idle time. Frames at 1000 and 1016 ms
  // give 0.016 s.
  if (previousFrame_) update((eventTimeMs - *previousFrame_) / 1000);
  previousFrame_ = eventTimeMs;
}

void CountdownTimer::update(double elapsedSeconds) {
  if (working) {
    time -= elapsedSeconds;
    if (time < 0) {
      time = 0;
      // Stopped before the hook runs, so a hook that calls start() again is not undone.
      stop();
      // The hook may remove the timer or replace timeIsUp; the extra reference and the copied
      // function stay valid until it returns.
      auto keep = shared_from_this();
      auto hook = timeIsUp;
      if (hook) hook(*this);
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", time);
    if (!removed()) label->setText(text);
  }
  if (!removed()) toFront();
}

void CountdownTimer::pulse(float scale, double ms) {
  eng::transition().cancel(label.get());
  pulseOnce(scale, ms);
}

void CountdownTimer::pulseOnce(float scale, double ms) {
  auto grow = eng::TweenOptions::over(ms, eng::easing::inOutSine)
                  .set(eng::TweenProp::xScale, scale)
                  .set(eng::TweenProp::yScale, scale);
  std::weak_ptr<eng::DisplayObject> weak = shared_from_this();
  // Each half starts the other when it completes, so the loop lasts until the label's tween is
  // cancelled or the timer is gone.
  grow.onComplete = [weak, scale, ms](const eng::DisplayPtr& l) {
    auto self = std::static_pointer_cast<CountdownTimer>(weak.lock());
    if (!self || self->removed()) return;
    auto back = eng::TweenOptions::over(ms, eng::easing::inOutSine)
                    .set(eng::TweenProp::xScale, 1)
                    .set(eng::TweenProp::yScale, 1);
    back.onComplete = [weak, scale, ms](const eng::DisplayPtr&) {
      if (auto s = std::static_pointer_cast<CountdownTimer>(weak.lock()); s && !s->removed()) s->pulseOnce(scale, ms);
    };
    eng::transition().to(l, back);
  };
  eng::transition().to(label, grow);
}

}  // namespace tiptoe
