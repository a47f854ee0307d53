#pragma once
// A lighter touch state machine (on-screen pads, sliding tiles): a "began" presses without an
// inside test, no release look at the end (users restore their look in onEnd), and onClick gets
// the event too. Its elements share their own last-touch guard.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Display.h"
#include "input/Touch.h"

namespace tiptoe {

class TouchController {
 public:
  using Hook = std::function<void(TouchController&, eng::TouchEvent&)>;
  virtual ~TouchController() = default;

  // Installs the members and registers the listener at once.
  void implementTouchController(eng::DisplayObject& self);

  eng::DisplayObject& element() const { return *self_; }

  bool down = false;
  std::optional<int64_t> touchID;
  std::function<bool(eng::TouchEvent&)> touchHandler;
  bool dispatch(eng::TouchEvent& ev);
  bool touchBegan(eng::TouchEvent& ev);
  bool touchMoved(eng::TouchEvent& ev);
  bool touchEnded(eng::TouchEvent& ev);
  bool pointInside(float x, float y) const;
  // The side of the element's origin on which (x, y) lies: "right", "down", "up" or "left".
  std::string getDir(float x, float y) const;

  Hook onBegan, onMove, onEnd, onPress, onRelease;
  Hook onClick;  // absent unless the user sets it

 private:
  eng::DisplayObject* self_ = nullptr;
};

}  // namespace tiptoe
