#include "sources/ui/minigames/CombinationLock/LockDrum.h"

#include <algorithm>
#include <cmath>

#include "render/Textures.h"

namespace tiptoe {

std::shared_ptr<LockDrum> LockDrum::create(eng::ParentRef parent, float x, float y) {
  // The strip repeats both ways, so a drum turns without end.
  auto texture = eng::textures().load(kStrip, eng::TextureWrap::Repeat);
  auto drum = eng::make<LockDrum>(parent.group, texture, kWidth, kHeight, kWindowU, kWindowV);
  drum->x = x;
  drum->y = y;
  drum->xScale = kXScale;
  drum->yScale = kYScale;
  drum->name = "LockDrum";
  drum->implementBaseButton(*drum);
  auto* raw = drum.get();
  drum->onPress = [](eng::TouchEvent*) {};
  drum->onRelease = [](eng::TouchEvent*) {};
  drum->onBegan = [raw](eng::TouchEvent& ev) { raw->lastTouchY = ev.y; };
  drum->onMove = [raw](eng::TouchEvent& ev) {
    float d = ev.y - raw->lastTouchY;
    raw->moveTarget(-d * kDragGain);
    raw->lastTouchY = ev.y;
  };
  drum->onEnd = [raw](eng::TouchEvent&) {
    // Settle on the digit drawn now, not on where a fast flick sent the target.
    raw->setTarget(kDigitTravel * static_cast<float>(restIndex(raw->position)) + kRestOffset);
    if (raw->endCallback) {
      auto hook = raw->endCallback;
      hook();
    }
  };
  return drum;
}

long LockDrum::restIndex(float travel) { return std::lround((travel - kRestOffset) / kDigitTravel); }

int LockDrum::getNumber() const {
  long k = restIndex(position) % 9;
  if (k < 0) k += 9;
  return static_cast<int>(k) + 1;
}

void LockDrum::update(double dt) {
  // A long frame must not carry the drum past its target (and set it swinging).
  float share = static_cast<float>(std::clamp(dt * kEaseRate, 0.0, 1.0));
  float step = (target - position) * share;
  position += step;
  move(step);
}

}  // namespace tiptoe
