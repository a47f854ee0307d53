/*
 * Sends each grain along a two-part arc of its own: random values are drawn once per grain, one
 * leg carries it up to the midpoint, and the end of that leg starts the second one down to the
 * landing point.
 */
#include "anim/Easing.h"
#include "anim/Tween.h"
#include "files/Random.h"
#include "sources/effects/GrainThrow/Effect.h"

namespace tiptoe {

namespace {

using eng::TweenOptions;
using eng::TweenProp;

struct Flight {
  float landX, landY, arc;
  double halfMs;
  float firstTurn, secondTurn;
};

Flight drawFlight(float targetX, float targetY) {
  auto& rng = eng::random();
  Flight f{};
  f.landX = targetX + static_cast<float>(rng.range(-GrainThrow::kLandSpreadX, GrainThrow::kLandSpreadX));
  f.landY = targetY + static_cast<float>(rng.range(GrainThrow::kLandAbove, GrainThrow::kLandBelow));
  f.arc = static_cast<float>(GrainThrow::kArcHeight + rng.range(-GrainThrow::kArcSpread, GrainThrow::kArcSpread));
  f.halfMs = GrainThrow::kHalfFlightMs + rng.range(-GrainThrow::kHalfFlightSpread, GrainThrow::kHalfFlightSpread);
  f.firstTurn = static_cast<float>(rng.range(GrainThrow::kMinTurn, GrainThrow::kMaxTurn));
  f.secondTurn = static_cast<float>(rng.range(GrainThrow::kMinTurn, GrainThrow::kMaxTurn));
  return f;
}

// Sideways and turning at an even pace, up or down with its own easing, over the same time.
void leg(const eng::ImagePtr& grain, double ms, float toX, float toRotation, float toY, eng::Easing vertical,
         std::function<void(const eng::DisplayPtr&)> then = {}) {
  // Two tweens, because the directions need different easings; they drive different properties, so
  // they can run on the same grain together.
  TweenOptions across = TweenOptions::over(ms, eng::easing::linear);
  across.set(TweenProp::x, toX).set(TweenProp::rotation, toRotation);
  eng::transition().to(grain, across);
  TweenOptions upDown = TweenOptions::over(ms, std::move(vertical));
  upDown.set(TweenProp::y, toY);
  // Only this tween carries the callback, so the next leg starts once.
  upDown.onComplete = std::move(then);
  eng::transition().to(grain, upDown);
}

}  // namespace

void GrainThrow::throwAt(float targetX, float targetY) {
  for (const auto& grain : grains) {
    const Flight f = drawFlight(targetX, targetY);
    // Half the distance in each of two equal times keeps the sideways speed constant. A grain at
    // (0, 0) with landing point (120, 10) and arc 80 peaks at (60, -80), then drops to y 10.
    const float midX = grain->x + (f.landX - grain->x) / 2;
    const float risen = grain->rotation + f.firstTurn, landed = risen + f.secondTurn;
    // f is captured by value, as the loop's copy is gone when the first leg ends.
    leg(grain, f.halfMs, midX, risen, grain->y - f.arc, eng::easing::outQuad, [f, landed](const eng::DisplayPtr& d) {
      leg(std::static_pointer_cast<eng::Image>(d), f.halfMs, f.landX, landed, f.landY, eng::easing::inQuad);
    });
  }
}

}  // namespace tiptoe
