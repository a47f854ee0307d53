#pragma once
// The last-touch guard: the (id, time stamp) of the last "began" that an element of a family
// accepted. The engine hands the same touch record to every receiver of one delivery, so an
// element can tell a "began" that another element of its family has already taken.
#include <cstdint>
#include <optional>
#include <utility>

#include "core/Engine.h"
#include "input/Touch.h"

namespace tiptoe {

class LastTouchGuard {
 public:
  LastTouchGuard() = default;
  explicit LastTouchGuard(eng::Engine&) {}
  bool refuses(const eng::TouchEvent& ev) const { return last && last->first == ev.id && last->second == ev.time; }
  void store(const eng::TouchEvent& ev) { last = std::make_pair(ev.id, ev.time); }
  std::optional<std::pair<int64_t, double>> last;
};

// One guard shared by every BaseButton element and one by every TouchController element, for
// the running engine.
struct BaseButtonGuard : LastTouchGuard {
  explicit BaseButtonGuard(eng::Engine&) {}
};
struct TouchControllerGuard : LastTouchGuard {
  explicit TouchControllerGuard(eng::Engine&) {}
};
inline LastTouchGuard& baseButtonGuard() { return eng::Engine::current().service<BaseButtonGuard>(); }
inline LastTouchGuard& touchControllerGuard() { return eng::Engine::current().service<TouchControllerGuard>(); }

}  // namespace tiptoe
