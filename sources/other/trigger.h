#pragma once
// The trigger area (module sources/other/trigger): a rectangle with a static sensor body that
// reports the bodies entering and leaving it. The rectangle is not hidden.
#include <functional>
#include <memory>

#include "physics/Body.h"
#include "render/Factories.h"
#include "render/Shapes.h"

namespace tiptoe {

class Trigger : public eng::Rect {
 public:
  using eng::Rect::Rect;

  static std::shared_ptr<Trigger> create(eng::ParentRef parent, float x, float y, float width, float height);

  // Each gets the other body's object; the contact goes to no other listener.
  std::function<void(eng::DisplayObject& other)> onEnter, onExit;

  const eng::Body& body() const { return body_; }

 private:
  eng::Body body_;
};

}  // namespace tiptoe
