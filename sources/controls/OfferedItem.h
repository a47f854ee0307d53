#pragma once
// What the action button and the context bubble need of the interactive item on offer: its
// use, the release of a held use (pushable objects only) and whether jumping uses it. The
// scene's frame loop writes the item on offer into them every frame; they hold it weakly, so
// an item whose object has gone is neither used nor released.
namespace tiptoe {

class OfferedItem {
 public:
  virtual ~OfferedItem() = default;
  virtual void use() = 0;
  virtual bool hasRelease() const = 0;
  virtual void release() = 0;
  virtual bool jumpUse() const = 0;
};

}  // namespace tiptoe
