/*
 * Runs a push as tweens on the object plus matching push calls on the hero. use picks the
 * direction from the hero's side, starts the scrape and calls moveToSnap, whose callback starts
 * the long push. From then on enterFrame watches the limits, and release or the object's removal
 * ends the push. The shared state is moving: it must return to None when a push ends, or later
 * calls would act on one that is over.
 */
#include "sources/base/MovableObject.h"

#include "anim/Tween.h"
#include "sources/base/customAudio.h"
#include "sources/base/customTimer.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/sharedData.h"
#include "sources/ui/HintDialog/Class.h"
#include "sources/ui/NoiseMeter/Meter.h"

namespace tiptoe {

namespace {

void addNoise(double amount) {
  if (NoiseMeter* meter = NoiseMeter::fromShared()) meter->addNoise(amount);
}

void moveBy(const eng::DisplayPtr& obj, float dx, double ms, std::function<void()> then = {}) {
  eng::TweenOptions o = eng::TweenOptions::over(ms);
  o.delta = true;
  o.set(eng::TweenProp::x, dx);
  if (then) o.onComplete = [then = std::move(then)](const eng::DisplayPtr&) { then(); };
  eng::transition().to(obj, o);
}

}  // namespace

SlideSounds::SlideSounds(eng::Engine&) : scrape(gameAudio().loadSfx(MovableObject::kScrapeSound)) {}

std::shared_ptr<MovableObject> MovableObject::extend(const eng::DisplayPtr& object, float speed, float minX,
                                                     float maxX, std::optional<float> leftSnap,
                                                     std::optional<float> rightSnap) {
  // Asking for the service here loads the scrape before the first push.
  eng::Engine::current().service<SlideSounds>();
  auto m = std::shared_ptr<MovableObject>(new MovableObject());
  m->object_ = object;
  // Durations are divided by speed, so zero or less becomes 1.
  m->speed = speed > 0 ? speed : 1;
  m->minX = minX;
  m->maxX = maxX;
  m->leftSnap = leftSnap;
  m->rightSnap = rightSnap;
  if (object) {
    std::weak_ptr<MovableObject> weak = m;
    // An object removed in the middle of a push lets the hero go: nothing else would.
    object->addFinalizeListener([weak](eng::DisplayObject&) {
      auto self = weak.lock();
      if (!self) return;
      self->stopSfx();
      if (self->moving == Moving::None) return;
      // Not done through release, which would also send the tutorial event.
      self->moving = Moving::None;
      if (auto g = self->hero(); g && g->pushing()) g->cancelPush();
    });
  }
  return m;
}

eng::DisplayPtr MovableObject::object() const {
  auto o = object_.lock();
  return o && !o->removed() ? o : nullptr;
}

std::shared_ptr<Gnome> MovableObject::hero() const {
  auto* shared = eng::Engine::current().findService<SharedData>();
  if (!shared || !shared->gnome || shared->gnome->gone()) return nullptr;
  return shared->gnome;
}

bool MovableObject::use(const std::string&, const std::shared_ptr<Character>&) {
  auto obj = object();
  auto g = hero();
  if (!obj || !g) return false;
  const float refX = obj->x + (useOffset && itemOffsetX ? itemOffsetX() : 0.0f);
  // A hero at 120 with the reference at 100 pushes left; equal positions push right.
  const bool pushLeft = g->x > refX;
  if (pushLeft ? obj->x <= minX : maxX <= refX) return false;
  // Used again while it moves: the earlier push's moves stop, so they do not add up.
  if (moving != Moving::None) eng::transition().cancel(obj);
  playSfx();
  std::weak_ptr<MovableObject> weak = shared_from_this();
  moveToSnap(pushLeft ? "right" : "left", [weak, pushLeft] {
    if (auto self = weak.lock()) self->startLongPush(pushLeft ? -1.0f : 1.0f);
  });
  if (useCallback) useCallback();
  return false;
}

void MovableObject::startLongPush(float direction) {
  auto obj = object();
  if (!obj) return;
  const Moving way = direction < 0 ? Moving::Left : Moving::Right;
  // 15000 units in 400000 ms is 37.5 a second; speed 2 halves the time and gives 75.
  moveBy(obj, direction * kLongMove, kLongMoveMs / speed);
  // moving is compared before it is overwritten below, so the hero is told whether a move this way
  // was already under way.
  if (auto g = hero()) g->push(direction < 0 ? Direction::Left : Direction::Right, speed, moving == way);
  moving = way;
}

void MovableObject::moveToSnap(const std::string& side, std::function<void()> then) {
  auto obj = object();
  auto g = hero();
  const std::optional<float>& snap = side == "left" ? leftSnap : rightSnap;
  if (!obj || !g || !snap) {
    if (then) then();
    return;
  }
  const float spot = obj->x + *snap;
  float gap = 0;
  if (side == "left") {
    if (g->x <= spot) {
      if (then) then();
      return;
    }
    gap = g->x - spot;
  } else {
    const float at = std::max(g->x, minX);
    if (spot <= at) {
      if (then) then();
      return;
    }
    gap = at - spot;  // negative: to the left
  }
  // Object at 100, left snap -10, hero at 94: the spot is 90 and the gap 4. At speed 1 the object
  // moves 10 to 110 in about 267 ms while the hero, at 0.6 of its pace, covers 6 to 100, which is
  // the spot beside it.
  moveBy(obj, kSnapRatio * gap, kSnapRatio * std::abs(gap) * kSnapMsPerUnit / speed, std::move(then));
  const bool right = gap > 0;
  g->push(right ? Direction::Right : Direction::Left, kSnapHeroFactor * speed);
  moving = right ? Moving::Right : Moving::Left;
}

void MovableObject::playSfx() {
  auto& sounds = eng::Engine::current().service<SlideSounds>();
  // A scrape already running stops first: one push, one scrape.
  stopSfx();
  gameAudio().playSfx(sounds.scrape);
  addNoise(kFirstScrapeNoise);
  eng::AudioHandle scrape = sounds.scrape;
  // The timer holds just the sound handle, not this behaviour. Noise adds up to 0.01 at once, 0.04
  // after 900 ms and 0.07 after 1800 ms.
  soundTimer = trackedTimers().createTimer(kScrapeEveryMs, [scrape] {
    gameAudio().playSfx(scrape);
    addNoise(kScrapeNoise);
  }, 0);
}

// Ends the repeat timer and makes no audio call; a second call returns at once because the handle
// is emptied.
void MovableObject::stopSfx() {
  if (!soundTimer.valid()) return;
  if (eng::Engine::exists()) trackedTimers().destroyTimer(soundTimer);
  soundTimer.cancel();
  soundTimer = {};
}

void MovableObject::release() {
  if (moving == Moving::None) return;  // nothing to end: no tutorial step, no busy cleared
  sendTutEvent("push");
  stopSfx();
  moving = Moving::None;
  // A disabled object (a pot that started to fall) keeps its own movement.
  if (auto obj = object(); obj && !(itemDisabled && itemDisabled())) eng::transition().cancel(obj);
  if (auto g = hero(); g && g->pushing()) g->cancelPush();
}

void MovableObject::enterFrame(double seconds) {
  auto obj = object();
  if (!obj) {
    stopSfx();
    return;
  }
  auto self = shared_from_this();  // the hooks may drop the owner's handle
  // release runs before the callback, so limitCallback finds moving at None and the next frame
  // does not report the same crossing again. Exactly at the limit the push still goes on.
  if (moving == Moving::Left && obj->x < minX) {
    release();
    if (limitCallback) limitCallback("left");
  } else if (moving == Moving::Right && obj->x > maxX) {
    release();
    if (limitCallback) limitCallback("right");
  }
  if (moving != Moving::None && moveCallback) moveCallback();
  if (update) update(seconds);
}

}  // namespace tiptoe
