#pragma once
// A chain of links: display objects given dynamic bodies, each held to the one before it by a
// pivot. The ends are pinned separately (to a body, or to the world), so a pin can be taken
// out while the chain runs and the chain then hangs from its other end.
//
//   LinkChainSpec spec;
//   spec.fixture = FixtureDef::objectBox().withFriction(1).sensor();
//   spec.joinOffset = {5, 0};                  // link i's pivot: link i-1's position + offset
//   LinkChain chain = LinkChain::build(physics(), links, spec);
//   chain.pinFirst(bird.get(), {x0 - 7, y0 + 7});
//   chain.pinLast(dock.get(), {xn + 5, yn});
//   chain.unpinFirst();                        // later: the chain falls free of the first pin
//
// The links and the bodies they pin to should sit in groups with the same origin (Joint.h).
#include <vector>

#include "core/Math.h"
#include "physics/Body.h"
#include "physics/Fixture.h"
#include "physics/Joint.h"

namespace eng {

class DisplayObject;
class Physics;

struct LinkChainSpec {
  FixtureDef fixture = FixtureDef::objectBox();
  float linearDamping = 0, angularDamping = 0;
  Vec2 joinOffset;  // from link i-1's position to where link i hangs from it
};

class LinkChain {
 public:
  // Gives every link its body and joins each to the one before it. Links must not be null and
  // must not have bodies of their own that the chain should keep (they are replaced).
  static LinkChain build(Physics& physics, const std::vector<DisplayObject*>& links, const LinkChainSpec& spec);

  // Pins the first or last link at `anchor` to `to` (null: the world). A second pin of the
  // same end replaces the first. Nothing on an empty chain.
  Joint pinFirst(DisplayObject* to, Vec2 anchor);
  Joint pinLast(DisplayObject* to, Vec2 anchor);
  // Takes the pin out (queued while the world steps); the links' own pivots stay.
  void unpinFirst() { firstPin_.remove(); }
  void unpinLast() { lastPin_.remove(); }

  const std::vector<Body>& bodies() const { return bodies_; }
  // joins()[i] holds link i + 1 to link i.
  const std::vector<Joint>& joins() const { return joins_; }
  const Joint& firstPin() const { return firstPin_; }
  const Joint& lastPin() const { return lastPin_; }
  size_t size() const { return links_.size(); }
  DisplayObject* link(size_t i) const { return i < links_.size() ? links_[i] : nullptr; }

 private:
  Physics* physics_ = nullptr;
  std::vector<DisplayObject*> links_;
  std::vector<Body> bodies_;
  std::vector<Joint> joins_;
  Joint firstPin_, lastPin_;
};

}  // namespace eng
