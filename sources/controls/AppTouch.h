#pragma once
// App-wide touches: the touches no display object took, which the input sends on the runtime bus
// as "touch". The touch controls that follow one finger anywhere on the screen listen to them.
#include <functional>

#include "core/Engine.h"
#include "input/Touch.h"

namespace tiptoe {

inline eng::TouchEvent appTouchEvent(const eng::Event& e) {
  eng::TouchEvent t;
  t.phase = e.phase;
  t.time = e.time;
  t.id = e.get<int64_t>("id");
  t.x = e.get<float>("x");
  t.y = e.get<float>("y");
  t.xStart = e.get<float>("xStart");
  t.yStart = e.get<float>("yStart");
  return t;
}

// One app-wide touch listener, added by listen and removed by stop or with its owner.
class AppTouchListener {
 public:
  ~AppTouchListener() { stop(); }
  void listen(std::function<bool(eng::TouchEvent&)> handler) {
    if (id_) return;
    id_ = eng::runtime().add("touch", [handler = std::move(handler)](eng::Event& e) {
      eng::TouchEvent t = appTouchEvent(e);
      return handler(t);
    });
  }
  void stop() {
    if (id_ && eng::Engine::exists()) eng::runtime().remove(id_);
    id_ = 0;
  }
  bool listening() const { return id_ != 0; }

 private:
  eng::EventBus::Id id_ = 0;
};

}  // namespace tiptoe
