/*
 * Scatters hint stars in bursts: shine() makes the stars as children, and each one grows after a
 * random delay, shrinks again and removes itself. create() only sets up the empty group, so
 * nothing shows until shine() is called. radius and count are read at each burst, so changes apply
 * from the next one.
 */
#include "sources/effects/Shine/Effect.h"

#include <cmath>
#include <numbers>

#include "anim/Tween.h"
#include "files/Random.h"

namespace tiptoe {

namespace {
// GL blend factor values.
constexpr uint32_t kSrcColor = 0x0300, kOneMinusDstColor = 0x0307, kDstAlpha = 0x0304, kSrcAlphaSaturate = 0x0308;
}  // namespace

eng::Material Shine::starMaterial() {
  eng::Material m;
  m.blend = eng::BlendMode::Custom;
  m.factors.srcColor = kSrcColor;
  m.factors.srcAlpha = kOneMinusDstColor;
  m.factors.dstColor = kDstAlpha;
  m.factors.dstAlpha = kSrcAlphaSaturate;
  return m;
}

std::shared_ptr<Shine> Shine::create(eng::ParentRef parent, float x, float y, float radius, int count) {
  auto s = std::make_shared<Shine>();
  s->name = "shine";
  s->x = x;
  s->y = y;
  s->alpha = kAlpha;
  s->radius = radius;
  s->count = count;
  if (parent.group) parent.group->insert(s);
  return s;
}

void Shine::shine() {
  if (removed()) return;
  auto& rng = eng::random();
  auto self = std::static_pointer_cast<Shine>(shared_from_this());
  for (int i = 0; i < count; ++i) {
    const double angle = rng.next() * 2 * std::numbers::pi;
    // An evenly drawn distance crowds the centre: about half the stars fall within half the
    // radius, which is a quarter of the area.
    const double dist = rng.next() * radius;
    auto star = eng::newImage(self.get(), kStar);
    star->name = "star";
    star->x = static_cast<float>(std::cos(angle) * dist);
    star->y = static_cast<float>(std::sin(angle) * dist);
    star->xScale = star->yScale = 0;
    star->alpha = 0;
    star->material = starMaterial();
    const double targetScale = rng.range(50, 200) / 100.0;
    const double delay = rng.range(0, static_cast<int>(kMaxDelayMs));
    // Used for growing and shrinking alike: delay 200 and time 700 put the star at full size at
    // 900 ms and gone at 1600 ms.
    const double time = rng.range(static_cast<int>(kMinGrowMs), static_cast<int>(kMaxGrowMs));

    auto grow = eng::TweenOptions::over(time, eng::easing::inOutQuad, delay);
    grow.set(eng::TweenProp::xScale, targetScale).set(eng::TweenProp::yScale, targetScale).set(eng::TweenProp::alpha, 1);
    grow.onComplete = [time](const eng::DisplayPtr& s) {
      auto shrink = eng::TweenOptions::over(time, eng::easing::inOutQuad);
      shrink.set(eng::TweenProp::xScale, 0.001).set(eng::TweenProp::yScale, 0.001).set(eng::TweenProp::alpha, 0);
      // Without this, invisible stars would pile up in the group, which outlives its bursts.
      shrink.onComplete = [](const eng::DisplayPtr& done) { done->removeSelf(); };
      eng::transition().to(s, shrink);
    };
    eng::transition().to(star, grow);
  }
}

}  // namespace tiptoe
