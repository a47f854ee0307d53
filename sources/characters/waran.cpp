/*
 * Wraps a lizard skeleton in a group and steps it from runtime events. create() registers the
 * handlers through one helper, and the finalize listener removes them by their stored ids. happy()
 * and fear() only swap the looping animation on track 0, which enterFrame() then plays.
 */
#include "sources/characters/waran.h"

#include "core/Engine.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"
#include "sources/base/SkeltaAnimation.h"

namespace tiptoe {

std::shared_ptr<Waran> Waran::create(float x, float y, float scale, const std::string& folder) {
  SkeltaLoad load = skeltaAnimation().load(kAtlas, kSkeleton, 0, 0, scale, "idle", folder);
  auto lizard = std::make_shared<Waran>();
  lizard->name = "waran";
  lizard->state = load.state;
  lizard->skeleton = load.skeleton;
  lizard->insert(load.skeleton->group);
  lizard->x = x;
  lizard->y = y;

  std::weak_ptr<Waran> weak = lizard;
  auto& bus = eng::runtime();
  // Each action is a plain function without captures; the wrapper finds the lizard through the
  // weak pointer and passes it in with the engine's time.
  auto on = [&](const char* name, void (*act)(Waran&, double)) {
    lizard->listeners_.push_back(bus.add(
        name,
        [weak, act](eng::Event&) {
          if (auto self = weak.lock()) act(*self, eng::Engine::current().now());
          return false;
        },
        lizard));
  };
  on("enterFrame", [](Waran& w, double now) { w.enterFrame(now); });
  on("pause", [](Waran& w, double) { w.pause(); });
  on("resume", [](Waran& w, double) { w.resume(); });
  Waran* raw = lizard.get();
  lizard->addFinalizeListener([raw](eng::DisplayObject&) {
    if (!eng::Engine::exists()) return;
    for (auto id : raw->listeners_) eng::runtime().remove(id);
    raw->listeners_.clear();
  });
  return lizard;
}

void Waran::enterFrame(double nowMs) {
  if (!lastTime) {
    lastTime = nowMs;
    return;
  }
  const double elapsed = (nowMs - *lastTime) / 1000.0;
  // Returning without touching lastTime lets short frames add up: 20 ms is too little, and 40 ms
  // gives a step of 0.04 s.
  if (elapsed <= kMinStep) return;
  if (!paused) {
    state->apply(*skeleton);
    skeleton->updateWorldTransform();
    state->update(static_cast<float>(elapsed));
  }
  // Outside the pause check, so the first step after resuming doesn't include the whole pause.
  lastTime = nowMs;
}

void Waran::happy() { state->setAnimation(0, "radosc", true); }
void Waran::fear() { state->setAnimation(0, "panika", true); }

}  // namespace tiptoe
