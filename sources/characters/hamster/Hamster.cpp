/*
 * Animates a skeleton from runtime events and moves the whole figure with relative tweens.
 * create() loads the skeleton, then registers the frame and pause handlers, whose ids the finalize
 * listener uses to drop them. run() and throwAway() tween the group while enterFrame() keeps the
 * skeleton moving separately.
 */
#include "sources/characters/hamster/Hamster.h"

#include "anim/Tween.h"
#include "core/Log.h"
#include "sources/characters/Base/SkeletonStep.h"

namespace tiptoe {

std::shared_ptr<Hamster> Hamster::create(eng::ParentRef parent, float x, float y, float scale) {
  auto h = std::make_shared<Hamster>();
  h->name = "hamster";
  h->skeletonData = skeltaAnimation().load("chamik.atlas", "chamik.json", 0, 0, scale, "run-forest-run", kFolder);
  h->insert(h->skeletonData.skeleton->group);
  // The handlers hold the hamster weakly, so their captures don't keep it alive.
  std::weak_ptr<Hamster> weak = h;
  auto& bus = eng::runtime();
  auto on = [&](const char* name, std::function<void(Hamster&)> fn) {
    h->listeners_.push_back(bus.add(
        name,
        [weak, fn](eng::Event&) {
          if (auto s = weak.lock()) fn(*s);
          return false;
        },
        h));
  };
  on("enterFrame", [](Hamster& s) { s.enterFrame(eng::Engine::current().now()); });
  on("pause", [](Hamster& s) { s.pause(); });
  on("resume", [](Hamster& s) { s.resume(); });
  h->addFinalizeListener([raw = h.get()](eng::DisplayObject&) {
    eng::log("Hamster:Finalize");
    // At shutdown the engine may already be gone, and then there is no bus to remove the ids from.
    if (!eng::Engine::exists()) return;
    for (auto id : raw->listeners_) eng::runtime().remove(id);
    raw->listeners_.clear();
  });
  h->x = x;
  h->y = y;
  if (parent.group) parent.group->insert(h);
  return h;
}

void Hamster::enterFrame(double nowMs) {
  if (paused) return;
  if (!lastStep) {
    lastStep = nowMs;
    return;
  }
  const double dt = (nowMs - *lastStep) / 1000;
  // A skipped frame leaves lastStep alone, so short frames add up: with 20 ms frames the first is
  // skipped and the second steps by 0.04 s.
  if (dt <= kMinStep) return;
  stepSkeleton(*skeletonData.skeleton, *skeletonData.state, static_cast<float>(dt));
  lastStep = nowMs;
}

void Hamster::run() {
  auto o = eng::TweenOptions::over(kRunMs);
  // With delta set, the values are offsets from the current position: a hamster at x 200 ends at
  // 135.
  o.delta = true;
  o.set(eng::TweenProp::x, -kRun);
  o.onComplete = [](const eng::DisplayPtr& d) {
    std::static_pointer_cast<Hamster>(d)->skeletonData.state->setAnimation(0, "dead-tired", true);
  };
  eng::transition().to(shared_from_this(), o);
}

void Hamster::throwAway() {
  skeletonData.skeleton->group->xScale = 1;
  skeletonData.state->setAnimation(0, "super-hamster", true);
  auto o = eng::TweenOptions::over(kFlingMs);
  o.delta = true;
  o.set(eng::TweenProp::x, kFlingX).set(eng::TweenProp::y, kFlingY);
  eng::transition().to(shared_from_this(), o);
}

}  // namespace tiptoe
