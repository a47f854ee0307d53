/*
 * Moves display-object properties along easing curves, one step per frame. to() and from() add a
 * state that the service and the handles share; tick() waits out the delay, captures the start
 * values once, then writes eased values until the time is up. Cancelling only marks a state done,
 * and tick() removes it after its pass. Tweens of the same property don't cancel each other: they
 * step in the order they were made, so the last write in a frame wins.
 */
#include "anim/Tween.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr double kDueSlack = 1e-6;

// Returns null where the object lacks the property, which read() turns into 0 and write() ignores.
// The pointer leads into the object or its mask, so it is fetched anew for each access and not
// stored.
float* field(DisplayObject& o, TweenProp p) {
  switch (p) {
    case TweenProp::x: return &o.x;
    case TweenProp::y: return &o.y;
    case TweenProp::xScale: return &o.xScale;
    case TweenProp::yScale: return &o.yScale;
    case TweenProp::rotation: return &o.rotation;
    case TweenProp::alpha: return &o.alpha;
    case TweenProp::fillR: return &o.fill.r;
    case TweenProp::fillG: return &o.fill.g;
    case TweenProp::fillB: return &o.fill.b;
    case TweenProp::fillA: return &o.fill.a;
    case TweenProp::width: return o.widthField();
    case TweenProp::height: return o.heightField();
    case TweenProp::effectAmount: return &o.material.effectAmount;
    case TweenProp::maskX:
    case TweenProp::maskY: {
      if (!o.isGroup()) return nullptr;
      auto& mask = static_cast<Group&>(o).mask;
      if (!mask) return nullptr;
      return p == TweenProp::maskX ? &mask->x : &mask->y;
    }
    default: break;
  }
  // Corner properties come in x, y pairs, so corner2Y has k = 5 and becomes corner 2, axis 1. This
  // relies on the eight corner values staying consecutive in TweenProp.
  int k = static_cast<int>(p) - static_cast<int>(TweenProp::corner0X);
  if (k >= 0 && k < 8) return o.quadCorner(k / 2, k % 2);
  return nullptr;
}
}  // namespace

struct Tween::State {
  TweenService* service = nullptr;  // cleared when the service goes
  DisplayWeak target;
  DisplayWeak owner;
  bool owned = false;
  double time = 0, delay = 0;
  Easing easing;
  std::function<void(const DisplayPtr&)> onComplete;
  std::string tag;
  bool delta = false;
  struct Prop {
    // `value` is what the caller gave: an end value, or a change when delta is set. `start` and
    // `change` hold nothing useful until the first step fills them.
    TweenProp prop;
    double value;
    double start = 0, change = 0;
  };
  std::vector<Prop> props;
  double created = 0;  // frame time when made, pushed later by paused spans
  double pausedAt = 0;
  bool paused = false;
  bool started = false;
  bool done = false;

  bool ownerGone() const {
    if (!owned) return false;
    auto o = owner.lock();
    return !o || o->removed();
  }
  // Dropping both functions releases whatever they captured, even while handles keep this state
  // alive.
  void finish() {
    done = true;
    onComplete = nullptr;
    easing = nullptr;
  }
};

void Tween::pause() {
  // Pausing needs the service for its clock, so it does nothing once the service has gone.
  // Cancelling needs only the state.
  if (state_ && state_->service) state_->service->pause(*this);
}
void Tween::resume() {
  if (state_ && state_->service) state_->service->resume(*this);
}
void Tween::cancel() {
  if (state_) state_->finish();
}
bool Tween::paused() const { return state_ && !state_->done && state_->paused; }
bool Tween::finished() const { return !state_ || state_->done; }

double TweenService::read(DisplayObject& obj, TweenProp p) {
  float* f = field(obj, p);
  return f ? *f : 0.0;
}

void TweenService::write(DisplayObject& obj, TweenProp p, double v) {
  if (float* f = field(obj, p)) *f = static_cast<float>(v);
}

TweenService::TweenService(Engine& engine) : engine_(engine) {
  hook_ = engine_.addFrameHook(Phase::Tweens, [this] { tick(); }, FrameOrder::kTweens);
}

TweenService::~TweenService() {
  engine_.removeFrameHook(hook_);
  for (auto& s : tweens_) {
    s->finish();
    s->service = nullptr;
  }
}

Tween TweenService::to(const DisplayPtr& target, TweenOptions opts) {
  auto s = std::make_shared<Tween::State>();
  s->service = this;
  s->target = target;
  s->owned = static_cast<bool>(opts.owner);
  s->owner = opts.owner;
  s->time = std::max(0.0, opts.time);
  s->delay = std::max(0.0, opts.delay);
  s->easing = opts.easing ? std::move(opts.easing) : Easing(easing::linear);
  s->onComplete = std::move(opts.onComplete);
  s->tag = std::move(opts.tag);
  s->delta = opts.delta;
  for (auto& [p, v] : opts.props) s->props.push_back({p, v});
  s->created = engine_.now();
  // A target or owner that is already gone yields a finished handle, and onComplete isn't called.
  if (!target || target->removed() || s->ownerGone()) s->done = true;
  else tweens_.push_back(s);
  return Tween(s);
}

Tween TweenService::from(const DisplayPtr& target, TweenOptions opts) {
  if (target && !target->removed()) {
    for (auto& [p, v] : opts.props) {
      // Swaps the given value with the current one. With x at 100 and a value of 20, x jumps to 20
      // and 100 becomes the end value; with delta and -30, x starts at 70 and returns to 100.
      double now = read(*target, p);
      double startAt = opts.delta ? now + v : v;
      write(*target, p, startAt);
      v = now;
    }
  }
  // The values are now absolute end values, so to() must not read them as changes.
  opts.delta = false;
  return to(target, std::move(opts));
}

template <class Pred>
void TweenService::each(Pred pred, const std::function<void(const std::shared_ptr<Tween::State>&)>& fn) {
  // The copy lets fn, or code run by releasing a tween's functions, add tweens without breaking
  // the iteration.
  auto snapshot = tweens_;
  for (auto& s : snapshot)
    if (!s->done && pred(*s)) fn(s);
}

void TweenService::cancel(const Tween& t) {
  if (t.state()) t.state()->finish();
}

void TweenService::cancel(const DisplayObject* target) {
  // A null target must stop here: a tween whose target has died also locks to null and would
  // match.
  if (!target) return;
  each([&](Tween::State& s) { return s.target.lock().get() == target; }, [](auto& s) { s->finish(); });
}

void TweenService::cancelTag(const std::string& tag) {
  each([&](Tween::State& s) { return s.tag == tag; }, [](auto& s) { s->finish(); });
}

void TweenService::cancelAll() {
  each([](Tween::State&) { return true; }, [](auto& s) { s->finish(); });
}

void TweenService::setPaused(const std::shared_ptr<Tween::State>& s, bool on) {
  // Ignoring a repeated pause keeps the first pausedAt, so the whole paused span is counted on
  // resume.
  if (!s || s->done || s->paused == on) return;
  if (on) {
    s->pausedAt = engine_.now();
  } else {
    // Made at 1000, paused at 1200 and resumed at 1700, the tween counts as made at 1500, so 200
    // ms have elapsed, as at the pause. A pause during the delay holds the delay in the same way.
    s->created += engine_.now() - s->pausedAt;
  }
  s->paused = on;
}

void TweenService::pause(const Tween& t) { setPaused(t.state(), true); }
void TweenService::resume(const Tween& t) { setPaused(t.state(), false); }

void TweenService::pause(const DisplayObject* target) {
  if (!target) return;
  each([&](Tween::State& s) { return s.target.lock().get() == target; }, [&](auto& s) { setPaused(s, true); });
}
void TweenService::resume(const DisplayObject* target) {
  if (!target) return;
  each([&](Tween::State& s) { return s.target.lock().get() == target; }, [&](auto& s) { setPaused(s, false); });
}
void TweenService::pauseTag(const std::string& tag) {
  each([&](Tween::State& s) { return s.tag == tag; }, [&](auto& s) { setPaused(s, true); });
}
void TweenService::resumeTag(const std::string& tag) {
  each([&](Tween::State& s) { return s.tag == tag; }, [&](auto& s) { setPaused(s, false); });
}
void TweenService::pauseAll() {
  each([](Tween::State&) { return true; }, [&](auto& s) { setPaused(s, true); });
}
void TweenService::resumeAll() {
  each([](Tween::State&) { return true; }, [&](auto& s) { setPaused(s, false); });
}

size_t TweenService::active() const {
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return !s->done; }));
}

void TweenService::tick() {
  const double now = engine_.now();
  // Tweens started by onComplete during this tick take their first step next frame.
  auto snapshot = tweens_;
  for (auto& s : snapshot) {
    // A callback earlier in this pass may have cancelled this tween after the snapshot was taken.
    if (s->done) continue;
    DisplayPtr target = s->target.lock();
    // Comes before the paused test so that a paused tween whose target or owner is gone is still
    // dropped.
    if (!target || target->removed() || s->ownerGone()) {
      s->finish();
      continue;
    }
    if (s->paused) continue;
    double elapsed = now - s->created - s->delay;
    if (elapsed < -kDueSlack) continue;
    if (!s->started) {
      s->started = true;
      for (auto& p : s->props) {
        p.start = read(*target, p.prop);
        // From x = 40, a value of 100 gives a change of 60, or of 100 with delta, which aims for
        // 140.
        p.change = s->delta ? p.value : p.value - p.start;
      }
    }
    // The slack keeps rounding in the summed frame times from costing the tween one more frame.
    bool end = elapsed >= s->time - kDueSlack;
    // A zero-length tween is evaluated on the unit interval so that the curve's own end holds.
    double d = s->time > 0 ? s->time : 1.0;
    // The last step uses exactly d, however late the frame is, so the curve never sees a time past
    // its end.
    double t = end ? d : std::max(0.0, elapsed);
    for (auto& p : s->props) {
      double v = s->easing(t, d, p.start, p.change);
      // A curve that yields NaN or infinity puts the property at its plain end value instead.
      if (!std::isfinite(v)) v = p.start + p.change;
      write(*target, p.prop, v);
    }
    if (end) {
      // finish() clears onComplete, so it is moved out first. The state is finished before the
      // call, so the callback sees its own tween as finished, and the locked `target` keeps the
      // object alive even if the callback removes it.
      auto done = std::move(s->onComplete);
      s->finish();
      if (done) errorBoundary().run("tween", [&] { done(target); });
    }
  }
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return s->done; }),
                tweens_.end());
}

}  // namespace eng
