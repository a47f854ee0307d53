/*
 * Shows a picture over a dark backdrop until its close button is pressed. While it is open the
 * hero, held weakly, is told to be busy; hide releases him. The entrance is a chain: the whole
 * overlay fades in, then the button and picture appear. After hide the overlay fades out, calls
 * closeCallback and removes itself, so a preview serves for one showing.
 */
#include "sources/ui/Preview/Preview.h"

#include "anim/Tween.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/sharedData.h"
#include "sources/effects/easing/ui.h"
#include "sources/ui/SpriteButton/Button.h"

namespace tiptoe {

// Takes the hero present at this moment; a gnome made later is not picked up.
std::shared_ptr<Preview> Preview::create(eng::ParentRef parent, float x, float y, const std::string& imagePath) {
  return create(parent, x, y, imagePath, std::weak_ptr<ConversationHero>(sharedData().gnome));
}

std::shared_ptr<Preview> Preview::create(eng::ParentRef parent, float x, float y, const std::string& imagePath,
                                         std::weak_ptr<ConversationHero> hero) {
  auto overlay = eng::make<Preview>(parent.group);
  overlay->name = "Preview";
  overlay->hero_ = std::move(hero);
  const auto& m = eng::display();
  eng::GroupPtr self = overlay;
  overlay->bg = eng::newRect(self, 0, 0, m.actualContentWidth, m.actualContentHeight);
  overlay->bg->setFillColor(0, 0, 0, 0.6f);
  overlay->kartka = eng::newImage(self, imagePath);
  overlay->kartka->xScale = overlay->kartka->yScale = 0.001f;
  overlay->kartka->alpha = 0;
  ButtonOptions close;
  // The button belongs to the overlay, so a shared pointer in its callback would form a cycle and
  // keep both alive.
  std::weak_ptr<Preview> weak = overlay;
  close.onClick = [weak](BaseButton&) {
    if (auto p = weak.lock()) p->hide();
  };
  overlay->closeBtn = SpriteButton::create(self, kCloseX, kCloseY, kClosePicture, 0.25f, true, close);
  overlay->alpha = 0;
  overlay->x = x;
  overlay->y = y;
  return overlay;
}

void Preview::show() {
  if (auto hero = hero_.lock()) hero->doSthFE(false);
  auto o = eng::TweenOptions::over(300, eng::easing::outQuad).set(eng::TweenProp::alpha, 1);
  std::weak_ptr<Preview> weak = std::static_pointer_cast<Preview>(shared_from_this());
  // Starts after the 300 ms fade. The picture is opaque 200 ms later and at full scale after 500
  // ms, about 800 ms from the call to show.
  o.onComplete = [weak](const eng::DisplayPtr&) {
    auto self = weak.lock();
    if (!self) return;
    self->closeBtn->show();
    auto& tw = eng::transition();
    tw.to(self->kartka, eng::TweenOptions::over(200, eng::easing::inOutQuad).set(eng::TweenProp::alpha, 1));
    tw.to(self->kartka, eng::TweenOptions::over(500, easing::ui)
                            .set(eng::TweenProp::xScale, kPictureScale)
                            .set(eng::TweenProp::yScale, kPictureScale));
  };
  eng::transition().to(shared_from_this(), o);
}

void Preview::hide() {
  // A second press during the fade-out ends here; otherwise closeCallback could run twice and the
  // hero be stopped again.
  if (hidden) return;
  if (auto hero = hero_.lock()) {
    hero->stopDoinSth();
    hero->stop();
  }
  hidden = true;
  auto& tw = eng::transition();
  // A fade-in still running must not pop the parts in after this.
  tw.cancel(this);
  auto o = eng::TweenOptions::over(300, eng::easing::outQuad).set(eng::TweenProp::alpha, 0);
  // Works on the target handed in, so the closure needs no pointer to the overlay. The callback
  // runs before removeSelf, while the overlay is still in place.
  o.onComplete = [](const eng::DisplayPtr& target) {
    auto self = std::static_pointer_cast<Preview>(target);
    if (self->closeCallback) self->closeCallback();
    self->removeSelf();
  };
  tw.to(shared_from_this(), o);
}

}  // namespace tiptoe
