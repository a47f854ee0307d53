/*
 * Wobbles a pot whose body never moves: a touch only sets the power, and step turns that power
 * into a rotation along a sine of the obstacle's clock while draining it. Clinks come from step as
 * well, so a touch leads to a series of them that stops before the wobble does.
 */
#include "sources/items/LargePot/Class.h"

#include <cmath>

#include "sources/base/ObjectName.h"
#include "sources/base/customAudio.h"

namespace tiptoe {

std::shared_ptr<LargePot> LargePot::create(eng::ParentRef parent, const std::string& imagePath, float x, float y,
                                           float anchorX, float anchorY, float scale,
                                           std::optional<eng::FixtureDef> bodyParameters) {
  eng::Engine::current().service<ObstacleSounds>();
  auto o = std::shared_ptr<LargePot>(new LargePot());
  o->name = "largePot";
  o->picture = eng::newImage(o.get(), imagePath);
  o->picture->anchorX = anchorX;
  o->picture->anchorY = anchorY;
  const float w = o->picture->width() * scale, h = o->picture->height() * scale;
  // The box is centred on the picture, not on its anchor: with anchorY = 1 and a scaled height of
  // 80 its centre lies at (0.5 - 1) * 80 = -40.
  o->bodyParameters =
      bodyParameters.value_or(eng::FixtureDef::box(w / 2, h / 2, (0.5f - anchorX) * w, (0.5f - anchorY) * h).sensor());
  return assemble(o, parent.group, x, y, scale);
}

void LargePot::init(CustomScene& scene) {
  body = eng::physics().addBody(*this, eng::BodyType::Static, {bodyParameters});
  addBody(scene, body);
  listen();
}

void LargePot::touched(eng::CollisionEvent& e) {
  if (objectNameOf(e.other) != "gnome" || soundDisabled()) return;
  // The touch itself is heard only as noise; the wobble's clinks are the sound.
  knock(kTouchNoise, nullptr);
  // A new touch restores full power rather than adding to it, so the swing stays within 7 degrees.
  power_ = kPower;
}

void LargePot::step(double seconds) {
  if (power_ <= 0) return;
  const float s = static_cast<float>(std::sin(time()));
  rotation = s * power_;
  if (power_ > kClinkPower) {
    // right_ remembers the side of the last clink, so staying beyond 0.8 on one side clinks once.
    const bool swungRight = !right_ && s > kClinkAt, swungLeft = right_ && s < -kClinkAt;
    if (swungRight || swungLeft) {
      right_ = swungRight;
      makeNoise(kClinkNoise);
      gameAudio().playSfx(eng::Engine::current().service<ObstacleSounds>().clink);
    }
  }
  power_ -= kPowerDrain * static_cast<float>(seconds);
}

}  // namespace tiptoe
