// The meter's behaviour: noise in, quiet drain, the drawn bar, the pulse, the faces, the
// alarm and the per-frame show and hide checks.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "anim/Easing.h"
#include "sources/scenes/custom_scene.h"
#include "sources/sharedData.h"
#include "sources/ui/NoiseMeter/Meter.h"
#include "sources/scenes/SceneTable.h"

namespace tiptoe {

namespace {

// The "volume" of a noise event, whichever number type the sender used; 0 without one.
double volumeOf(const eng::Event& e) {
  // any_cast matches the stored type exactly and does no conversion, hence one try per type. A
  // volume stored as a long, say, falls through to 0.
  auto it = e.data.find("volume");
  if (it == e.data.end()) return 0;
  const std::any& v = it->second;
  if (auto* d = std::any_cast<double>(&v)) return *d;
  if (auto* f = std::any_cast<float>(&v)) return *f;
  if (auto* i = std::any_cast<int>(&v)) return *i;
  return 0;
}

// A null scene, or one that does not derive from CustomScene, counts as not switching, since
// dynamic_cast gives null for both.
bool sceneIsSwitching(const eng::Scene* scene) {
  auto* base = dynamic_cast<const CustomScene*>(scene);
  return base && base->switching;
}

}  // namespace

// Each listener's id is kept in listeners_ so that finalize can take it off the bus again; the
// lambdas hold a bare this and must not outlive the meter.
void NoiseMeter::implementController() {
  auto self = shared_from_this();
  auto& bus = eng::runtime();
  listeners_.push_back(bus.add("enterFrame", [this](eng::Event& e) {
    enterFrame(e);
    return false;
  }, self));
  listeners_.push_back(bus.add("noise", [this](eng::Event& e) {
    noise(e);
    return false;
  }, self));
  listeners_.push_back(bus.add("pause", [this](eng::Event&) {
    pause();
    return false;
  }, self));
  listeners_.push_back(bus.add("resume", [this](eng::Event&) {
    resume();
    return false;
  }, self));
  addFinalizeListener([this](eng::DisplayObject&) { finalize(); });
}

// The engine may already be gone when the meter is torn down; asking for the bus is skipped then.
// Clearing the ids makes a second call harmless.
void NoiseMeter::finalize() {
  if (eng::Engine::exists())
    for (auto id : listeners_) eng::runtime().remove(id);
  listeners_.clear();
}

// ------------------------------------------------------------------ noise

void NoiseMeter::addNoise(double amount) {
  // Comparing with exactly 1 works because the clamp below returns the bound itself: 0.9 + 0.3 is
  // stored as 1.0, not as 1.2 or 0.9999. Noise at a full level changes nothing, so the block below
  // runs once per filling.
  if (noiseLevel == 1 || hidden) return;
  // A broken amount must not poison the level for the rest of the run.
  if (!std::isfinite(amount)) amount = 0;
  noiseLevel = std::clamp(noiseLevel + amount, 0.0, 1.0);
  if (noiseLevel == 1) {
    _dispatchEvent = true;
    if (auto target = target_.lock()) target->fastNoiseEvent();
  }
  // Any accepted amount, even 0, starts the quiet time afresh.
  cooldown = kQuietTimeS;
}

void NoiseMeter::noise(const eng::Event& event) { addNoise(volumeOf(event)); }

// ------------------------------------------------------------------ alarm

void NoiseMeter::setAlarmTarget(const eng::ScenePtr& scene) {
  auto target = std::dynamic_pointer_cast<NoiseAlarmTarget>(scene);
  if (!target) throw std::logic_error(kAssertNoAlarm);
  setAlarmTarget(target);
}

void NoiseMeter::setAlarmTarget(const std::shared_ptr<NoiseAlarmTarget>& target) {
  if (!target) throw std::logic_error(kAssertNoAlarm);
  target_ = target;
  // The cast to const void* gives the address of the complete object. A Scene pointer and a
  // NoiseAlarmTarget pointer to the same object may differ in value, but after this cast they
  // compare equal, which both unsetAlarmTarget overloads rely on.
  targetIdentity_ = dynamic_cast<const void*>(target.get());
}

void NoiseMeter::unsetAlarmTarget(const eng::Scene* scene) {
  // When a new scene has already set itself as target, the late hide of the old one must not clear
  // it, hence the identity check.
  if (scene && targetIdentity_ == dynamic_cast<const void*>(scene)) {
    target_.reset();
    targetIdentity_ = nullptr;
  }
}

void NoiseMeter::unsetAlarmTarget(const NoiseAlarmTarget* target) {
  if (target && targetIdentity_ == dynamic_cast<const void*>(target)) {
    target_.reset();
    targetIdentity_ = nullptr;
  }
}

// The pointer carries no ownership: the lock is released on return, so use it at once and do not
// store it.
NoiseAlarmTarget* NoiseMeter::alarmTarget() const { return target_.lock().get(); }

void NoiseMeter::sendEvent() {
  auto target = target_.lock();
  // The level stays at 1 and the alarm stays armed here, so update tries again on later frames
  // until a target is there.
  if (!target) return;
  // Disarmed before the call, so a hook that fails cannot bring the alarm again next frame.
  _dispatchEvent = false;
  target->noiseAlarm();
}

// ------------------------------------------------------------------ show and hide

bool NoiseMeter::isNeeded(const std::string& sceneName) {
  return scenes::hasNoiseAlarm(sceneName);
}

// Moves the inner group, not the meter itself, so the position given to create is kept. The handle
// lets enterFrame resume the slide and is emptied when the slide ends.
void NoiseMeter::startSlide(float toY, double timeMs) {
  auto opts = eng::TweenOptions::over(timeMs, eng::easing::inOutQuad, kSlideDelayMs);
  opts.set(eng::TweenProp::y, toY);
  opts.onComplete = [this](const eng::DisplayPtr&) { transitionID = {}; };
  transitionID = eng::transition().to(meter, opts);
}

void NoiseMeter::show() {
  if (!hidden) return;
  // A hide2 slide may still be under way and would pull the group back up against the new one.
  eng::transition().cancel(meter);
  isVisible = true;
  meter->isVisible = true;
  startSlide(kShownY, kShowSlideMs);
  hidden = false;
}

void NoiseMeter::hide() {
  if (hidden) return;
  eng::transition().cancel(meter);
  transitionID = {};
  meter->y = kHiddenY;
  hidden = true;
}

void NoiseMeter::hide2() {
  if (hidden) return;
  eng::transition().cancel(meter);
  startSlide(kHiddenY, kHideSlideMs);
  // Set when the slide starts, not when it ends, so noise stops counting at once and a show during
  // the slide is accepted.
  hidden = true;
}

// The bar must be put at 0 here as well as the level, because update reads the drawn level back
// from the bar and would otherwise let it sink gradually.
void NoiseMeter::reset() {
  noiseLevel = cooldown = animLevel = 0;
  eng::transition().cancel(indicator);
  updateIndicator();
  updateHead(0);
  _dispatchEvent = true;
}

// ------------------------------------------------------------------ per frame

void NoiseMeter::enterFrame(const eng::Event& frame) {
  // Frame times are in milliseconds; update takes seconds. The first frame has no predecessor and
  // so causes no update.
  const double now = frame.time;
  if (lastEventTime && !paused) {
    update((now - *lastEventTime) / 1000.0);
    // The scene's pause stops every tween; the slide goes on once the game runs again.
    if (transitionID.valid() && !transitionID.finished()) eng::transition().resume(meter);
  }
  const std::string& current = eng::composer().currentName();
  const bool listed = isNeeded(current);
  const auto& shown = sharedData().scene;
  if (hidden && listed && shown && !sceneIsSwitching(shown.get())) show();
  if (!hidden && !listed) hide();
  lastEventTime = now;  // also while paused, so no paused time is made up
}

void NoiseMeter::update(double dt) {
  animTime += dt;

  // Draining slows as the level rises: at 0.5 the rate is 0.06 * (1 - 0.7 * 0.25) = 0.0495 per
  // second, near 1 about 0.018. Levels 0 and 1 are left out, so a full meter never drains by
  // itself.
  if (cooldown <= 0) {
    if (noiseLevel > 0 && noiseLevel < 1) {
      noiseLevel = std::max(0.0, noiseLevel - kDrainRate * (1 - 0.7 * noiseLevel * noiseLevel) * dt);
      updateIndicator();
    }
  } else {
    cooldown -= dt;
  }

  // Closes a share of the gap each frame, 2 * dt, so the pulse swells and fades smoothly after a
  // sudden jump of the level.
  animLevel += (noiseLevel - animLevel) * dt * kPulseFollowSpeed;

  if (animLevel > kPulseThreshold) {
    // The excess e is at most about 0.5. At that value the scale swings between 0.9375 and 1.0625,
    // and green between 0 and 1.
    const double e = animLevel - kPulseThreshold;
    const float s = static_cast<float>(1 + std::sin(8 * animTime) * e * 0.125);
    meter->xScale = meter->yScale = s;
    setTint(static_cast<float>(1 - e + std::sin(10 * animTime) * e));
  } else {
    meter->xScale = meter->yScale = 1;
    setTint(1);
  }

  // The bar's width is the only store of the drawn level. It moves 4 * dt of the gap per frame, so
  // the bar trails a rising level.
  double drawn = drawnLevel();
  drawn += (noiseLevel - drawn) * dt * kDrawSpeed;
  updateHead(drawn);
  indicator->x = static_cast<float>(minX + kCapOffset + kCapSpan * drawn);
  pasek->setWidthFactor(static_cast<float>(kEmptyWidth + kWidthSpan * drawn));

  // A width of 0.96 means a drawn level of (0.96 - 0.036) / 0.9264, about 0.997. The bar only
  // approaches its full width of 0.9624 step by step, so waiting for the exact end could delay the
  // alarm.
  if (noiseLevel == 1 && pasek->widthFactor() > kAlarmWidth && _dispatchEvent) sendEvent();
}

void NoiseMeter::setTint(float green) {
  eng::setFillColor(*pasek, 1, green, 1);
  eng::setFillColor(*indicator, 1, green, 1);
}

double NoiseMeter::drawnLevel() const {
  // Inverse of the width formula in updateIndicator: 0.4992 gives 0.5. A width under the empty
  // one, such as the 0 set by buildView, reads as level 0.
  const float w = pasek->widthFactor();
  if (w < kEmptyWidth) return 0;
  if (w > kEmptyWidth + kWidthSpan) return 1;
  return (w - kEmptyWidth) / kWidthSpan;
}

void NoiseMeter::updateIndicator() {
  pasek->setWidthFactor(static_cast<float>(kEmptyWidth + kWidthSpan * noiseLevel));
  indicator->x = static_cast<float>(minX + kCapOffset + kCapSpan * noiseLevel);
}

void NoiseMeter::updateHead(double drawn) {
  // Splits the level into thirds: 0.2 gives face 1, 0.5 gives face 2, and 1 would give 4 but is
  // capped at 3.
  const int face = std::min(3, static_cast<int>(std::floor(3 * drawn)) + 1);
  for (int i = 0; i < 3; ++i) heads[i]->isVisible = (i + 1 == face);
}

int NoiseMeter::shownHead() const {
  for (int i = 0; i < 3; ++i)
    if (heads[i]->isVisible) return i + 1;
  return 0;
}

}  // namespace tiptoe
