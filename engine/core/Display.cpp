/*
 * Maintains the tree of display objects: insertion, ordering, removal, and the transforms, bounds
 * and visibility derived from parent links. Groups own their children, while children point back
 * with raw pointers, so insert() and detach() must change both sides together. Removal collects
 * the subtree, runs the finalize listeners while it is still attached, then detaches it, marks it
 * removed and runs the cleanup hooks. Removed objects refuse new listeners and cannot be inserted
 * again.
 */
#include "core/Display.h"

#include <algorithm>

#include "core/Engine.h"

namespace eng {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::addFinalizeListener(std::function<void(DisplayObject&)> fn) {
  if (!removed_) finalizers_.push_back(std::move(fn));
}

void DisplayObject::addRemovalHook(std::function<void(DisplayObject&)> fn) {
  if (!removed_) removalHooks_.push_back(std::move(fn));
}

// Only collects; removeSelf() sets the flag later. Parents come before their children in `out`.
// shared_from_this() requires the object to be owned by a shared_ptr.
void DisplayObject::markRemovedRecursive(std::vector<DisplayPtr>& out) {
  if (removed_) return;
  out.push_back(shared_from_this());
  if (isGroup()) {
    auto snapshot = static_cast<Group*>(this)->children_;
    for (auto& c : snapshot) c->markRemovedRecursive(out);
  }
}

void DisplayObject::removeSelf() {
  if (removed_) return;
  // Detaching may drop the group's handle, which could be the last one, so this keeps the object
  // alive to the end.
  DisplayPtr keep = shared_from_this();
  // Snapshot the subtree first so finalize handlers may re-parent or remove siblings freely.
  std::vector<DisplayPtr> subtree;
  markRemovedRecursive(subtree);
  for (auto& obj : subtree) {
    // The list is moved out before the calls, so a listener that calls removeSelf() again does not
    // run it twice.
    auto fins = std::move(obj->finalizers_);
    obj->finalizers_.clear();
    for (auto& f : fins) {
      auto* o = obj.get();
      errorBoundary().run("finalize", [&] { f(*o); });
    }
  }
  if (parent_) parent_->detach(this);
  for (auto& obj : subtree) {
    obj->removed_ = true;
    obj->touch = nullptr;
    auto hooks = std::move(obj->removalHooks_);
    obj->removalHooks_.clear();
    for (auto& h : hooks) h(*obj);
  }
}

void DisplayObject::toFront() {
  if (parent_ && !removed_) parent_->insert(shared_from_this());
}

void DisplayObject::toBack() {
  if (parent_ && !removed_) parent_->insert(0, shared_from_this());
}

int DisplayObject::index() const { return parent_ ? parent_->indexOf(this) : -1; }

Affine DisplayObject::worldTransform() const {
  Affine m = localTransform();
  // Parents multiply from the left, so a point passes through the object's own transform first and
  // the root's last.
  for (Group* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
  return m;
}

Bounds DisplayObject::localBounds() const { return {}; }

// The result is an upright box around the four transformed corners: a 2 by 2 square rotated 45
// degrees gives one about 2.83 wide.
Bounds DisplayObject::contentBounds() const {
  Bounds lb = localBounds();
  Bounds out;
  if (lb.empty()) return out;
  Affine m = worldTransform();
  out.add(m.apply({lb.xMin, lb.yMin}));
  out.add(m.apply({lb.xMax, lb.yMin}));
  out.add(m.apply({lb.xMin, lb.yMax}));
  out.add(m.apply({lb.xMax, lb.yMax}));
  return out;
}

bool DisplayObject::hitTest(Vec2 p) const { return contentBounds().contains(p); }

bool DisplayObject::effectivelyVisible() const {
  if (removed_) return false;
  for (const DisplayObject* o = this; o; o = o->parent_)
    if (!o->isVisible || o->alpha <= 0) return false;
  return true;
}

bool DisplayObject::touchable() const {
  if (removed_) return false;
  // `isHitTestable` overrides hiding and zero alpha, the ancestors' included.
  if (isHitTestable) return true;
  return effectivelyVisible();
}

// Nearest parent first, root last; the pointers do not keep the groups alive.
std::vector<DisplayObject*> DisplayObject::ancestors() const {
  std::vector<DisplayObject*> out;
  for (Group* p = parent_; p; p = p->parent_) out.push_back(p);
  return out;
}

// Children with handles elsewhere outlive the group and would otherwise keep a dangling parent
// pointer.
Group::~Group() {
  for (auto& c : children_) c->parent_ = nullptr;
}

void Group::insert(const DisplayPtr& child) { insert(numChildren(), child); }

void Group::insert(int index, const DisplayPtr& child) {
  if (!child || child.get() == this || child->removed_ || removed_) return;
  // Refuse cycles: a group cannot go inside its own descendant.
  for (Group* p = this; p; p = p->parent_)
    if (p == child.get()) return;
  // `child` may refer to the very element of `children_` that detach() erases, so a separate
  // handle is needed.
  DisplayPtr keep = child;
  if (child->parent_) child->parent_->detach(child.get());
  // Clamped after detaching, when the count may have shrunk: moving one of 3 siblings to index 3
  // puts it at 2, the end.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, keep);
  keep->parent_ = this;
}

// Erasing can destroy the child if the group held the last handle; callers that still need it must
// hold one.
void Group::detach(DisplayObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const DisplayPtr& c) { return c.get() == child; });
  if (it == children_.end()) return;
  (*it)->parent_ = nullptr;
  children_.erase(it);
}

DisplayPtr Group::child(int i) const {
  if (i < 0 || i >= numChildren()) return nullptr;
  return children_[i];
}

int Group::indexOf(const DisplayObject* child) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[i].get() == child) return i;
  return -1;
}

// Works in the group's own space, so the group's own transform is not applied. Hidden children
// count too.
Bounds Group::localBounds() const {
  Bounds out;
  for (auto& c : children_) {
    Bounds cb = c->localBounds();
    if (cb.empty()) continue;
    Affine m = c->localTransform();
    out.add(m.apply({cb.xMin, cb.yMin}));
    out.add(m.apply({cb.xMax, cb.yMin}));
    out.add(m.apply({cb.xMin, cb.yMax}));
    out.add(m.apply({cb.xMax, cb.yMax}));
  }
  return out;
}

Stage::Stage() : root_(std::make_shared<Group>()), sceneLayer_(std::make_shared<Group>()) {
  root_->name = "stage";
  sceneLayer_->name = "scenes";
  // Inserted first, so objects adopted later land above the scenes.
  root_->insert(sceneLayer_);
}

void Stage::adopt(const DisplayPtr& obj) { root_->insert(obj); }

}  // namespace eng
