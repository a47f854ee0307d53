#pragma once
// BaseButton: the touch behaviour that nearly every tappable element carries. A click is a touch
// that ends (or is cancelled) while its press still holds.
//
// The element's touch member is `touchHandler`. The engine's DisplayObject::touch is only the
// registered listener, which calls whatever `touchHandler` holds when the event arrives; it is
// null while the element is not listening (`locked`, after disable()), so touches then reach
// what lies below. Controllers applied later wrap `touchHandler` and keep the old one.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/Display.h"
#include "input/Touch.h"
#include "sources/ui/BaseButton/Guard.h"

namespace tiptoe {

class BaseButton;
class ButtonContainer;
using TouchFn = std::function<bool(eng::TouchEvent&)>;

struct ButtonOptions {
  std::optional<float> radius{};
  bool anchorTop = false;  // the element's picture gets its top-right corner on the origin
  std::any userData{};
  std::function<void(BaseButton&)> onClick{};
  bool locked = false;  // no listener until enable()
};

class BaseButton {
 public:
  virtual ~BaseButton() = default;

  void implementBaseButton(eng::DisplayObject& self, ButtonOptions options = {});

  eng::DisplayObject& element() const { return *self_; }
  eng::DisplayPtr elementPtr() const { return self_ ? self_->shared_from_this() : nullptr; }

  std::optional<float> radius;
  bool down = false;
  std::optional<int64_t> touchID;
  std::weak_ptr<ButtonContainer> container;
  std::function<void(BaseButton&)> onClick;
  std::any userData;

  TouchFn touchHandler;  // the dispatcher (or a gate around it)
  bool touchBegan(eng::TouchEvent& ev);
  bool touchMoved(eng::TouchEvent& ev);
  bool touchEnded(eng::TouchEvent& ev);
  bool pointInside(float x, float y) const;

  // Press and release looks; the event is null when reset() releases.
  std::function<void(eng::TouchEvent*)> onPress, onRelease;
  std::function<void(eng::TouchEvent&)> onBegan, onEnd, onMove;
  std::function<void()> pressCallback, releaseCallback;

  // Back to idle without a click; the rest of the owned touch is ignored.
  void reset();
  std::function<void()> enable, disable, baseEnable;
  bool listening() const { return self_ && static_cast<bool>(self_->touch); }

  // The picture that `anchorTop` moves; elements with one override this.
  virtual eng::DisplayObject* anchorPart() { return nullptr; }

  bool dispatch(eng::TouchEvent& ev);

 protected:
  eng::DisplayObject* self_ = nullptr;

 private:
  void listen();
  void unlisten();
};

// The standard press and release looks, for elements that replace only one of them.
void pressLook(eng::DisplayObject& element, float scale);
void releaseLook(eng::DisplayObject& element);

}  // namespace tiptoe
