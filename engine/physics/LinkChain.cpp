/*
 * Builds a hanging chain by giving each display object a dynamic body and a pivot to the one
 * before it, then lets either end be pinned. It keeps plain pointers to the physics and the links,
 * so both must outlive its use of them.
 */
#include "physics/LinkChain.h"

#include <stdexcept>

#include "core/Display.h"
#include "physics/Physics.h"

namespace eng {

LinkChain LinkChain::build(Physics& physics, const std::vector<DisplayObject*>& links, const LinkChainSpec& spec) {
  LinkChain chain;
  chain.physics_ = &physics;
  // Every link is checked before any body is made, so a null leaves no half-built chain behind.
  for (DisplayObject* link : links)
    if (!link) throw std::invalid_argument("LinkChain: null link");
  chain.links_ = links;
  for (size_t i = 0; i < links.size(); ++i) {
    Body body = physics.addBody(*links[i], BodyType::Dynamic, {spec.fixture});
    body.setLinearDamping(spec.linearDamping);
    body.setAngularDamping(spec.angularDamping);
    chain.bodies_.push_back(body);
    if (i == 0) continue;
    const DisplayObject& previous = *links[i - 1];
    // With the previous link at (100, 50) and an offset of (5, 0), the pivot sits at (105, 50).
    // The offset is not turned by the link's rotation.
    const Vec2 at{previous.x + spec.joinOffset.x, previous.y + spec.joinOffset.y};
    chain.joins_.push_back(physics.pivot(*links[i], links[i - 1], at));
  }
  return chain;
}

Joint LinkChain::pinFirst(DisplayObject* to, Vec2 anchor) {
  if (links_.empty() || !physics_) return {};
  // Does nothing on the first pin, when the handle is empty. During a step the removal is queued
  // ahead of the new pin.
  firstPin_.remove();
  firstPin_ = physics_->pivot(*links_.front(), to, anchor);
  return firstPin_;
}

Joint LinkChain::pinLast(DisplayObject* to, Vec2 anchor) {
  if (links_.empty() || !physics_) return {};
  lastPin_.remove();
  lastPin_ = physics_->pivot(*links_.back(), to, anchor);
  return lastPin_;
}

}  // namespace eng
