/*
 * The frame event drives the cat: enterFrame turns time stamps into a delta, steps the skeleton in
 * fixed amounts and moves x while autoMove is set. goTo starts the walk animation and walkTo
 * stores the target, direction and callback, which enterFrame uses up on arrival. Animation goes
 * through the virtual setAnimation and advanceAnimation, so a subclass can swap skeletons and keep
 * this loop. listen calls shared_from_this, so it must run after a shared_ptr owns the cat.
 */
#include "sources/characters/cat/Cat.h"

#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "sources/base/SkeltaAnimation.h"
#include "sources/other/SkeletonEffects/Controller.h"

namespace tiptoe {

std::shared_ptr<Cat> Cat::create(eng::ParentRef parent, float x, float y, float scale, int variant) {
  const float sx = variant == 2 ? -31.0f : 0.0f;
  SkeltaLoad load = skeltaAnimation().load(kAtlas, kSkeleton, sx, 0, scale, "idle", catFiles().folder);
  auto cat = std::make_shared<Cat>();
  cat->name = "cat";
  cat->skeleton = load.skeleton;
  cat->state = load.state;
  cat->insert(load.skeleton->group);
  SkeletonEffects::implement(*cat->skeleton);
  cat->x = x;
  cat->y = y;
  if (parent.group) parent.group->insert(cat);
  cat->listen();
  return cat;
}

void Cat::listen() {
  auto self = std::static_pointer_cast<Cat>(shared_from_this());
  std::weak_ptr<Cat> weak = self;
  auto& bus = eng::runtime();
  listeners_.push_back(bus.add(
      "enterFrame",
      [weak](eng::Event&) {
        if (auto s = weak.lock()) s->enterFrame(eng::Engine::current().now());
        return false;
      },
      self));
  listeners_.push_back(bus.add(
      "pause",
      [weak](eng::Event&) {
        if (auto s = weak.lock()) s->pause();
        return false;
      },
      self));
  listeners_.push_back(bus.add(
      "resume",
      [weak](eng::Event&) {
        if (auto s = weak.lock()) s->resume();
        return false;
      },
      self));
  addFinalizeListener([this](eng::DisplayObject&) {
    // With the engine already gone there is no bus to remove the listeners from.
    if (!eng::Engine::exists()) return;
    for (auto id : listeners_) eng::runtime().remove(id);
    listeners_.clear();
  });
}

void Cat::enterFrame(double nowMs) {
  float dt = lastTime ? static_cast<float>((nowMs - *lastTime) / 1000.0) : 0.0f;
  // Stored even while paused, so the paused time is dropped instead of arriving as one large delta
  // on resume.
  lastTime = nowMs;
  if (paused) return;
  deltaToRender += dt;
  // At 16 ms a frame the sum reaches 0.016, then 0.032, which takes one step and leaves 0.007 for
  // later.
  if (deltaToRender > kStep) {
    advanceAnimation(kStep);
    deltaToRender -= kStep;
  }
  if (!autoMove) return;
  // Walking uses the whole delta, not the fixed step: 16 ms at speed 100 moves 1.6 units. The cat
  // may therefore end slightly past the target, and x is not pulled back.
  x += (direction == "left" ? -1.0f : 1.0f) * speed * dt;
  bool arrived = direction == "left" ? x < targetX : x > targetX;
  if (!arrived) return;
  autoMove = false;
  setAnimation("idle");
  // The callback may send the cat off again.
  auto callback = std::move(autoCallback);
  // Cleared before the call, because clearing afterwards would erase a callback stored by a new
  // goTo made inside it.
  autoCallback = nullptr;
  if (callback) callback();
}

void Cat::step(eng::Skeleton& skel, eng::AnimationState& st, float dt) {
  st.apply(skel);
  skel.updateWorldTransform();
  st.update(dt);
}

void Cat::advanceAnimation(float dt) { step(*skeleton, *state, dt); }

void Cat::setAnimation(const std::string& name) { state->setAnimation(0, name, name != "jump"); }

void Cat::run() { setAnimation("walk"); }

void Cat::walkTo(float to, float atSpeed, std::function<void()> callback) {
  speed = atSpeed;
  // Unmirrored facing left, mirrored facing right.
  direction = to < x ? "left" : "right";
  xScale = direction == "left" ? 1.0f : -1.0f;
  targetX = to;
  autoCallback = std::move(callback);
  autoMove = true;
}

void Cat::goTo(float to, std::function<void()> callback) {
  setAnimation("walk");
  walkTo(to, kSpeed, std::move(callback));
}

void Cat::stopAuto() {
  setAnimation("idle");
  autoMove = false;
  autoCallback = nullptr;
}

void Cat::stop() { setAnimation("jump"); }

}  // namespace tiptoe
