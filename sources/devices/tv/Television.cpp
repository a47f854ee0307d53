/*
 * Builds a lit television as sibling groups and runs the set's states. The carrot's wobble keeps
 * restarting itself, while the lit picture fades in and out over the dark screen beneath it. A
 * fall ends in the burst, which calls the outside hook and then darkens the screen. Delayed steps
 * hold the set weakly and check for removal, so a set taken away midway is left alone.
 */
#include "sources/devices/tv/Television.h"

#include "anim/Easing.h"
#include "anim/Tween.h"
#include "files/Random.h"
#include "sources/effects/BurstSounds.h"
#include "sources/other/interactive_item.h"

namespace tiptoe {

// Asks for the burst sounds first so they are loaded before the set can explode. Without a parent
// nothing is inserted, and the caller has to place the three groups itself.
TelevisionParts Television::create(eng::ParentRef parent, float x, float y, float scale) {
  burstSounds();
  auto tv = std::make_shared<Television>();
  tv->name = "television";
  tv->screenOff = eng::newImage(tv.get(), kScreenOff);
  tv->screenOff->y = -40;
  tv->pictureGroup = eng::newGroup(tv.get());
  tv->pictureGroup->x = -10;
  tv->pictureGroup->y = -35;
  tv->screen = eng::newImage(tv->pictureGroup, kScreenOn);
  tv->carrot = eng::newImage(tv->pictureGroup, kCarrot);
  tv->carrot->x = -35;
  tv->carrot->y = 45;
  tv->carrot->rotation = 45;

  auto cable = std::make_shared<TvCable>();
  cable->name = "tvCable";
  cable->plugged = eng::newImage(cable.get(), kCablePlugged);
  cable->plugged->y = -40;
  cable->avatar = cable->plugged;
  cable->unplugged = eng::newImage(cable.get(), kCableLoose);
  cable->unplugged->x = -22;
  cable->unplugged->y = -25;
  cable->unplugged->isVisible = false;
  cable->table = eng::newImage(cable.get(), kTable);
  cable->table->x = -10;
  cable->table->y = -85;
  cable->xScale = cable->yScale = scale;
  cable->x = x + kCableDx;
  cable->y = y + kCableDy;

  auto extra = std::make_shared<eng::Group>();
  tv->xScale = tv->yScale = scale;
  tv->x = x;
  tv->y = y;
  if (parent.group) {
    parent.group->insert(cable);
    parent.group->insert(extra);
    parent.group->insert(tv);
  }
  tv->wobble(-1);
  return {tv, cable, extra};
}

// One step of the carrot's endless wobble; each step swings it the other way.
void Television::wobble(float side) {
  auto& rnd = eng::random();
  const float r = static_cast<float>(rnd.range(10, 30)), a = static_cast<float>(rnd.range(20, 60));
  eng::TweenOptions step = eng::TweenOptions::over(rnd.range(kWobbleMinMs, kWobbleMaxMs), eng::easing::inOutQuad);
  // Targets are absolute, so the steps never drift: side -1 gives x scale 0.6, y scale 0.5 to 0.7
  // and rotation -15 to 25; side 1 gives 1.0, 0.9 to 1.1 and 65 to 105.
  step.set(eng::TweenProp::xScale, 0.8f + 0.2f * side)
      .set(eng::TweenProp::yScale, 0.8f + side * r / 100)
      .set(eng::TweenProp::rotation, 45 + side * a);
  std::weak_ptr<Television> weak = std::static_pointer_cast<Television>(shared_from_this());
  step.onComplete = [weak, side](const eng::DisplayPtr&) {
    if (auto self = weak.lock(); self && !self->removed()) self->wobble(-side);
  };
  eng::transition().to(carrot, step);  // stops with the carrot
}

void Television::turnOn() {
  if (turnedOn_) return;
  turnedOn_ = true;
  // An opposite fade may still be running, and both would drive the same alpha.
  eng::transition().cancel(pictureGroup);
  eng::transition().to(pictureGroup, eng::TweenOptions::over(kFadeMs).set(eng::TweenProp::alpha, 1));
}

void Television::turnOff() {
  if (!turnedOn_) return;
  turnedOn_ = false;
  eng::transition().cancel(pictureGroup);
  eng::transition().to(pictureGroup, eng::TweenOptions::over(kFadeMs).set(eng::TweenProp::alpha, 0));
}

// Lands relative to where it stands: from (100, 200) to (140, 335). falling_ is never reset, so a
// set topples once.
void Television::fallDown() {
  if (falling_ || removed()) return;
  falling_ = true;
  eng::TweenOptions fall = eng::TweenOptions::over(kFallMs, eng::easing::inQuad);
  fall.set(eng::TweenProp::rotation, kFallTurn).set(eng::TweenProp::y, y + kFallDown).set(eng::TweenProp::x, x + kFallRight);
  std::weak_ptr<Television> weak = std::static_pointer_cast<Television>(shared_from_this());
  fall.onComplete = [weak](const eng::DisplayPtr&) {
    if (auto self = weak.lock(); self && !self->removed()) self->explode();
  };
  eng::transition().to(shared_from_this(), fall);
}

void Television::explode() {
  if (removed()) return;
  // The hook may remove the set or drop the last outside reference, so this keeps the object alive
  // for the final removed() check.
  auto keep = shared_from_this();
  burstWithSound(x, y, parent(), BurstStyle::television(), burstSounds().bomb);
  if (explodeCallback) {
    // A copy, since the hook may replace or clear explodeCallback while it runs.
    auto hook = explodeCallback;
    hook(*this);
  }
  if (!removed()) turnOff();
}

void TvCable::init(CustomScene& scene) {
  if (auto item = offer(scene, kRadius, kOffsetX, kOffsetY)) item->shineIntensity = kShineIntensity;
}

bool TvCable::use(const std::string&, const std::shared_ptr<Character>&) {
  if (!action) return false;
  // Copied so that the action can be reassigned from inside its own call.
  auto hook = action;
  return hook(*this);
}

void TvCable::turnOff() {
  plugged->isVisible = false;
  unplugged->isVisible = true;
}

}  // namespace tiptoe
