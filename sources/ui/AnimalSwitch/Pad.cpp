/*
 * Draws one character pad and animates it between its active and inactive looks. The pad itself
 * carries position, scale and opacity, while its sprite carries the grey tint, so a flip runs two
 * tweens side by side. A pad that becomes active also reports its character to the showing scene.
 * Pads know nothing of each other; their owner must flip both.
 */
#include "sources/ui/AnimalSwitch/Pad.h"

#include <algorithm>

#include "anim/Tween.h"
#include "render/Image.h"
#include "sources/ui/AnimalSelector/AnimalTarget.h"

namespace tiptoe {

std::shared_ptr<SwitchPad> SwitchPad::create(eng::Group& pads, float size, bool active) {
  std::shared_ptr<SwitchPad> pad(new SwitchPad());
  pads.insert(pad);
  pad->size_ = size;
  pad->active_ = active;
  pad->x = 1.1f * size;
  // For a size of 50 the active pad sits at y = 12.5 and the inactive one at -12.5.
  pad->y = active ? size / 4 : -size / 4;
  const float s = active ? 1 : kInactiveScale;
  pad->xScale = pad->yScale = s;
  pad->alpha = active ? 1 : kInactiveAlpha;
  return pad;
}

void SwitchPad::tint(float level) {
  if (animalSprite_) eng::setFillColor(*animalSprite_, level, level, level);
}

void SwitchPad::setAnimal(const std::string& animalName) {
  animal_ = animalName;
  if (animalSprite_) {
    eng::transition().cancel(animalSprite_.get());
    animalSprite_->removeSelf();
  }
  std::string picture = avatarPicture(animalName);
  if (picture.empty()) picture = kUnknownPicture;
  animalSprite_ = eng::newImage(this, picture);
  const float w = animalSprite_->width(), h = animalSprite_->height();
  // For a size of 50 and a 100 by 100 picture this is min(0.675, 0.707) = 0.675; the gnome then
  // gets 0.8775.
  float scale = std::min(1.35f * size_ / w, 1.4142f * size_ / h);
  if (animalName == "gnome") scale *= 1.3f;
  animalSprite_->xScale = animalSprite_->yScale = scale;
  // A new sprite starts untinted, so the pad's present state has to be applied again.
  tint(active_ ? 1 : kGrey);
}

void SwitchPad::flip() {
  auto& tweens = eng::transition();
  auto self = shared_from_this();
  // Toggled first, because the targets below and the report to the scene all follow the new state.
  active_ = !active_;
  const float level = active_ ? 1 : kGrey;
  const float s = active_ ? 1 : kInactiveScale;
  eng::TweenOptions look = eng::TweenOptions::over(kFlipMs, eng::easing::inOutQuad);
  look.set(eng::TweenProp::y, active_ ? size_ / 4 : -size_ / 4)
      .set(eng::TweenProp::alpha, active_ ? 1 : kInactiveAlpha)
      .set(eng::TweenProp::xScale, s)
      .set(eng::TweenProp::yScale, s);
  if (active_) toFront();
  tweens.to(self, look);
  if (animalSprite_) {
    eng::TweenOptions colour = eng::TweenOptions::over(kFlipMs, eng::easing::inOutQuad);
    colour.set(eng::TweenProp::fillR, level).set(eng::TweenProp::fillG, level).set(eng::TweenProp::fillB, level);
    tweens.to(animalSprite_, colour);
  }
  if (!active_) return;
  // The record goes out at once, while the tweens are still running, so the scene must not rely on
  // the pad's final look.
  if (AnimalTarget* target = currentAnimalTarget()) {
    AnimalSwitchEvent event;
    event.animal = animal_;
    target->animalSwitch(event);
  }
}

}  // namespace tiptoe
