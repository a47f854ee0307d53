/*
 * Forwards the hero's use, release and frame step to the slide made by makePushable; before that
 * call, use gives false and the other two do nothing.
 */
#include "sources/base/PushableObject.h"

#include "sources/other/interactive_item.h"

namespace tiptoe {

MovableObject& PushableObject::makePushable(float speed, float minX, float maxX, std::optional<float> leftSnap,
                                            std::optional<float> rightSnap) {
  slide_ = MovableObject::extend(shared_from_this(), speed, minX, maxX, leftSnap, rightSnap);
  actionType = ActionType::PUSH;
  // Weak, because the object owns slide_ and slide_ owns these hooks: a shared handle would keep
  // the object alive for good. Without an item the offset is 0 and disabled is false.
  std::weak_ptr<eng::DisplayObject> weak = shared_from_this();
  auto item = [weak]() -> std::shared_ptr<IItem> {
    auto self = std::dynamic_pointer_cast<PushableObject>(weak.lock());
    return self ? self->iparent() : nullptr;
  };
  slide_->itemOffsetX = [item] {
    auto it = item();
    return it ? it->offsetX : 0.0f;
  };
  slide_->itemDisabled = [item] {
    auto it = item();
    return it && it->disabled;
  };
  return *slide_;
}

bool PushableObject::use(const std::string& userName, const std::shared_ptr<Character>& user) {
  return slide_ ? slide_->use(userName, user) : false;
}

void PushableObject::release() {
  if (slide_) slide_->release();
}

void PushableObject::update(double seconds) {
  if (slide_) slide_->enterFrame(seconds);
}

}  // namespace tiptoe
