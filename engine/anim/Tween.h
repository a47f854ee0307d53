#pragma once
// Tweens of display-object properties, stepped on Phase::Tweens.
//
// Timing: a tween made at frame time T starts moving at T + delay and ends at T + delay + time.
// Start values are read when the delay ends (for a tween without delay: on its first step), so
// a delayed tween starts from wherever the object is by then. A `from` tween is the exception:
// it reads the object's current values as its end values when it is made and puts the given
// values on the object at once.
//
// Ownership: tweens hold their target weakly. A tween whose target is gone or removed from the
// display stops by itself without onComplete; so does one whose owner (TweenOptions::owner,
// when given) is gone or removed. A cancelled tween never calls onComplete.
// onComplete runs after the final values are set and may remove the target or start new tweens.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "anim/Easing.h"
#include "core/Engine.h"

namespace eng {

enum class TweenProp {
  x, y, xScale, yScale, rotation, alpha,
  fillR, fillG, fillB, fillA,
  width, height,  // only for objects with a settable size (DisplayObject::widthField)
  // Quad corner offsets (DisplayObject::quadCorner): corner 0 top-left, 1 bottom-left,
  // 2 bottom-right, 3 top-right.
  corner0X, corner0Y, corner1X, corner1Y, corner2X, corner2Y, corner3X, corner3Y,
  // The position of a group's mask (Group::mask); nothing for objects without one. Groups
  // that share one mask all see it move.
  maskX, maskY,
  // The strength of the object's fill effect (Material::effectAmount: exposure, brightness);
  // the effect itself is chosen on the material.
  effectAmount,
};
// The property for quad corner `index` (0..3) on `axis` (0 x, 1 y).
inline TweenProp cornerProp(int index, int axis) {
  return static_cast<TweenProp>(static_cast<int>(TweenProp::corner0X) + index * 2 + axis);
}

struct TweenOptions {
  double time = 500;   // ms
  double delay = 0;    // ms
  Easing easing{};     // empty: linear
  std::function<void(const DisplayPtr&)> onComplete{};  // gets the target
  std::string tag{};
  bool delta = false;  // values are changes relative to the start values
  std::vector<std::pair<TweenProp, double>> props{};
  // The object whose code onComplete belongs to, when that is not the target (a scene's view
  // for a scene tweening a shared object). Held weakly by the tween.
  DisplayPtr owner{};

  // Shorthand for the common case: a time, an easing and a delay.
  static TweenOptions over(double ms, Easing e = {}, double delayMs = 0) {
    TweenOptions o;
    o.time = ms;
    o.easing = std::move(e);
    o.delay = delayMs;
    return o;
  }

  TweenOptions& set(TweenProp p, double v) {
    props.emplace_back(p, v);
    return *this;
  }
};

class TweenService;

// A handle to one tween. Handles compare by identity; a default handle is empty.
class Tween {
 public:
  Tween() = default;
  bool valid() const { return static_cast<bool>(state_); }
  void pause();
  void resume();
  void cancel();
  bool paused() const;
  bool finished() const;  // completed, cancelled or stopped with its target
  bool operator==(const Tween& o) const { return state_ == o.state_; }
  bool operator!=(const Tween& o) const { return state_ != o.state_; }
  struct State;
  explicit Tween(std::shared_ptr<State> s) : state_(std::move(s)) {}
  const std::shared_ptr<State>& state() const { return state_; }

 private:
  std::shared_ptr<State> state_;
};

class TweenService {
 public:
  explicit TweenService(Engine& engine);
  ~TweenService();
  TweenService(const TweenService&) = delete;
  TweenService& operator=(const TweenService&) = delete;

  Tween to(const DisplayPtr& target, TweenOptions opts);
  Tween from(const DisplayPtr& target, TweenOptions opts);

  void cancel(const Tween& t);
  void cancel(const DisplayObject* target);  // every tween of the object
  void cancel(const DisplayPtr& target) { cancel(target.get()); }
  void cancelTag(const std::string& tag);
  void cancelAll();  // paused ones included

  void pause(const Tween& t);
  void pause(const DisplayObject* target);
  void pause(const DisplayPtr& target) { pause(target.get()); }
  void pauseTag(const std::string& tag);
  void pauseAll();  // only the tweens that exist now; later ones run
  void resume(const Tween& t);
  void resume(const DisplayObject* target);
  void resume(const DisplayPtr& target) { resume(target.get()); }
  void resumeTag(const std::string& tag);
  void resumeAll();

  size_t active() const;  // tweens not yet finished, paused ones included

  // Value of a property on an object (0 where the object lacks it); used by tests and tools.
  static double read(DisplayObject& obj, TweenProp p);
  static void write(DisplayObject& obj, TweenProp p, double v);

 private:
  friend class Tween;
  void tick();
  void setPaused(const std::shared_ptr<Tween::State>& s, bool on);
  template <class Pred>
  void each(Pred pred, const std::function<void(const std::shared_ptr<Tween::State>&)>& fn);
  Engine& engine_;
  std::vector<std::shared_ptr<Tween::State>> tweens_;
  Engine::HookId hook_;
};

inline TweenService& transition() { return Engine::current().service<TweenService>(); }

}  // namespace eng
