#pragma once
// The display list: shared-handle objects in a tree of groups.
//
// Ownership: a group owns its children through shared_ptr; a child knows its parent by raw
// pointer, cleared when the parent goes. removeSelf() detaches an object, sends finalize to it
// and its descendants, drops its listeners and marks the whole subtree removed: holders keep a
// valid, inert handle that is never drawn and never receives events.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Draw.h"
#include "core/Math.h"

namespace eng {

class Group;
class DisplayObject;
using DisplayPtr = std::shared_ptr<DisplayObject>;
using DisplayWeak = std::weak_ptr<DisplayObject>;
using GroupPtr = std::shared_ptr<Group>;

struct TouchEvent;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject();
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  // --- properties (plain fields; tweens and physics read and write them) ---
  float x = 0, y = 0;
  float rotation = 0;  // degrees, clockwise (y grows downward)
  float xScale = 1, yScale = 1;
  float alpha = 1;
  bool isVisible = true;
  bool isHitTestable = false;
  float anchorX = 0.5f, anchorY = 0.5f;  // leaves only; groups keep their origin
  Color fill;                            // tint multiplied into the picture or shape colour
  Material material;
  std::string name;  // for logs and tests

  // --- hooks ---
  // Touch handler, looked up when the event is dispatched (wrappers may replace it).
  std::function<bool(TouchEvent&)> touch;
  // Called once when the object (or an ancestor) is removed.
  void addFinalizeListener(std::function<void(DisplayObject&)> fn);
  // Engine-internal cleanup, run after the finalize listeners (tweens, focus, bodies).
  void addRemovalHook(std::function<void(DisplayObject&)> fn);

  // --- tree ---
  Group* parent() const { return parent_; }
  bool removed() const { return removed_; }
  void removeSelf();
  void toFront();
  void toBack();
  int index() const;  // position among siblings, -1 without parent

  // --- geometry ---
  Affine localTransform() const { return Affine::trs(x, y, rotation, xScale, yScale); }
  Affine worldTransform() const;  // local -> content
  Vec2 localToContent(Vec2 p) const { return worldTransform().apply(p); }
  Vec2 contentToLocal(Vec2 p) const { return worldTransform().inverse().apply(p); }
  // Bounds of the object's own geometry in its local space (after the anchor offset).
  virtual Bounds localBounds() const;
  Bounds contentBounds() const;
  // Unscaled size of the object's geometry.
  virtual float width() const { return localBounds().width(); }
  virtual float height() const { return localBounds().height(); }
  // Content-space hit test; circles override to hit as discs.
  virtual bool hitTest(Vec2 contentPoint) const;
  // Visible and not transparent through itself and every ancestor.
  bool effectivelyVisible() const;
  // True if this object may receive a touch at all (visibility or hit-testable rule).
  bool touchable() const;

  // --- drawing ---
  // Leaves emit triangles in content space. `world` includes this object's transform, `alpha`
  // the product of the ancestors' and its own alpha.
  virtual void draw(DrawContext&, const Affine& /*world*/, float /*alpha*/) const {}
  virtual bool isGroup() const { return false; }
  // Quad distortion: offset of corner `index` (0 top-left, 1 bottom-left, 2 bottom-right,
  // 3 top-right) on `axis` (0 x, 1 y). Null for objects that cannot be distorted.
  virtual float* quadCorner(int /*index*/, int /*axis*/) { return nullptr; }
  // Size for objects whose size is settable (rects, images); null otherwise. Tweens use these.
  virtual float* widthField() { return nullptr; }
  virtual float* heightField() { return nullptr; }

  // The lowest shared ancestor chain helper used by touch delivery.
  std::vector<DisplayObject*> ancestors() const;

 protected:
  friend class Group;
  void markRemovedRecursive(std::vector<DisplayPtr>& out);
  Group* parent_ = nullptr;
  bool removed_ = false;
  std::vector<std::function<void(DisplayObject&)>> finalizers_;
  std::vector<std::function<void(DisplayObject&)>> removalHooks_;
};

class Group : public DisplayObject {
 public:
  Group() = default;
  ~Group() override;

  // Inserts on top (or at index, clamped). Re-inserting moves; inserting into another group
  // re-parents. Inserting a removed object does nothing.
  void insert(const DisplayPtr& child);
  void insert(int index, const DisplayPtr& child);
  void detach(DisplayObject* child);  // without finalize; used by re-parenting
  const std::vector<DisplayPtr>& children() const { return children_; }
  int numChildren() const { return static_cast<int>(children_.size()); }
  DisplayPtr child(int i) const;
  int indexOf(const DisplayObject* child) const;

  Bounds localBounds() const override;
  bool hitTest(Vec2) const override { return false; }  // groups are hit through their leaves
  bool isGroup() const override { return true; }

  // Mask: the group is drawn only where the mask picture's alpha is non-zero.
  struct Mask {
    std::string path;
    float x = 0, y = 0, xScale = 1, yScale = 1;
  };
  std::shared_ptr<Mask> mask;

 private:
  friend class DisplayObject;
  std::vector<DisplayPtr> children_;
};

// Root of the display list: the scene layer at the bottom, then parentless objects in
// creation order.
class Stage {
 public:
  Stage();
  GroupPtr root() const { return root_; }
  GroupPtr sceneLayer() const { return sceneLayer_; }
  // Inserts a parentless object into the root, above everything made before it.
  void adopt(const DisplayPtr& obj);

 private:
  GroupPtr root_, sceneLayer_;
};

// The stage of the running engine (set by Engine).
Stage& stage();

// Makes a display object and inserts it into `parent` (or the stage root when null).
template <class T, class... Args>
std::shared_ptr<T> make(Group* parent, Args&&... args) {
  auto obj = std::make_shared<T>(std::forward<Args>(args)...);
  if (parent) parent->insert(obj);
  else stage().adopt(obj);
  return obj;
}
template <class T, class... Args>
std::shared_ptr<T> make(const GroupPtr& parent, Args&&... args) {
  return make<T>(parent.get(), std::forward<Args>(args)...);
}

}  // namespace eng
