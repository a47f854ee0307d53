/*
 * Moves the mouse by chained tweens: when one ends, its completion callback gets the display
 * object back, casts it to the mouse and starts the next movement. start records the scale and
 * height and sets the patrol going, which runs until use or goHome cancels the mouse's tweens.
 * Derived mice supply the patrol's length and timing, the mutation and the object that fades.
 */
#include "sources/characters/Base/MechMouseBase.h"

#include <cmath>

#include "anim/Tween.h"
#include "sources/characters/Base/Character.h"
#include "sources/characters/Base/Worker.h"
#include "sources/other/interactive_item.h"
#include "sources/ui/Inventory/Inventory.h"

namespace tiptoe {

namespace {
constexpr double kWorkMs = 2000;
constexpr double kRunStartMs = 750, kRunMs = 9000;
// The first 75 units in 750 ms average 100 units a second; the 1500 in 9000 ms average about 167.
constexpr float kRunStart = 75, kRun = 1500;

std::shared_ptr<MechMouseBase> mouseOf(const eng::DisplayPtr& d) { return std::static_pointer_cast<MechMouseBase>(d); }
}  // namespace

void MechMouseBase::start(float scale, float y) {
  scale_ = scale;
  y0_ = y;
  goRight();
}

void MechMouseBase::call(const std::function<void(MechMouseBase&)>& hook) {
  if (hook) {
    auto keep = hook;  // the hook may replace itself
    keep(*this);
  }
}

// Moves relative to the current x: with a distance of 200, leg(1) adds 200, the callback mirrors
// the mouse, and leg(-1) takes the 200 back. The callback starts the opposite leg, so the patrol
// has no end of its own.
void MechMouseBase::leg(int direction) {
  Patrol p = patrol();
  auto o = eng::TweenOptions::over(p.ms, p.easing);
  o.delta = true;
  o.set(eng::TweenProp::x, direction * p.distance);
  o.onComplete = [direction](const eng::DisplayPtr& d) {
    auto mouse = mouseOf(d);
    mouse->xScale = -mouse->xScale;
    mouse->leg(-direction);
  };
  eng::transition().to(shared_from_this(), o);
}

void MechMouseBase::init(CustomScene& scene) {
  auto item = offer(scene, kRadius);
  item->requiredItem = RequiredItem{kCheese, ""};
  if (requiresUseAction()) item->actionType = ActionType::USE;
}

bool MechMouseBase::use(const std::string&, const std::shared_ptr<Character>& user) {
  // Comes first, so that no patrol leg can finish and start another during the mutation.
  eng::transition().cancel(this);
  onUse();
  // A user that is null or has no worker role skips the pose, but the item is still used and the
  // mouse still mutates. Nothing waits for the 2000 ms: mutate is called at once.
  if (Worker* worker = user ? user->worker() : nullptr) worker->doSth(nullptr, kWorkMs);
  if (Inventory* bar = sharedInventory()) bar->useSelectedItem();
  mutate();
  return true;
}

void MechMouseBase::goLeft2() {
  xScale = -xScale;
  auto first = eng::TweenOptions::over(kRunStartMs, eng::easing::inQuad);
  first.delta = true;
  first.set(eng::TweenProp::x, -kRunStart);
  first.onComplete = [](const eng::DisplayPtr& d) {
    auto run = eng::TweenOptions::over(kRunMs);
    run.delta = true;
    run.set(eng::TweenProp::x, -kRun);
    eng::transition().to(d, run);
  };
  eng::transition().to(shared_from_this(), first);
}

void MechMouseBase::goHome() {
  auto& tweens = eng::transition();
  tweens.cancel(this);
  // The patrol may have left the mouse mirrored, so the starting scale is put back before the
  // walk.
  xScale = scale_;
  const float homeX = eng::display().centerX() + kHomeOffsetX;
  // The duration follows the distance: 200 units from home takes 2000 ms.
  auto walk = eng::TweenOptions::over(std::abs(homeX - x) * kMsPerUnit, eng::easing::inQuad);
  walk.set(eng::TweenProp::x, homeX);
  walk.onComplete = [](const eng::DisplayPtr& d) {
    auto mouse = mouseOf(d);
    auto rise = eng::TweenOptions::over(kHomeRiseMs, eng::easing::outQuad);
    rise.set(eng::TweenProp::y, mouse->y - kHomeRise)
        .set(eng::TweenProp::xScale, kHomeScale * mouse->scale_)
        .set(eng::TweenProp::yScale, kHomeScale * mouse->scale_);
    rise.onComplete = [](const eng::DisplayPtr& d2) { mouseOf(d2)->call(mouseOf(d2)->goHomeCallback); };
    eng::transition().to(d, rise);
    // Waits 400 ms and lasts 300, so it ends together with the 700 ms rise. The fading object may
    // not be the mouse itself, hence the owner that ties this tween to the mouse.
    auto fade = eng::TweenOptions::over(kFadeMs, eng::easing::outQuad, kFadeDelayMs);
    fade.set(eng::TweenProp::alpha, 0);
    fade.owner = d;
    eng::transition().to(mouse->fading(), fade);
  };
  tweens.to(shared_from_this(), walk);
}

}  // namespace tiptoe
