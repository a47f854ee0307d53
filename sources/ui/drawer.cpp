/*
 * Fades a modal panel in and slides its drawer down, then plays both steps backwards to hide it.
 * Tween completions link the steps. The first and last step also send "drawer" events through the
 * runtime, where the listener added in create answers by holding or freeing the hero. Item buttons
 * report on the same event, hand their item to the pocket bar and then remove themselves.
 */
#include "sources/ui/drawer.h"

#include <algorithm>
#include <stdexcept>

#include "anim/Tween.h"
#include "files/Files.h"
#include "render/Image.h"
#include "render/Shapes.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/sharedData.h"
#include "sources/ui/Inventory/Inventory.h"
#include "sources/ui/NoiseMeter/Meter.h"
#include "sources/ui/SpriteButton/Button.h"

namespace tiptoe {

namespace {

// Only "itemSelected" carries the item fields, so a listener must check the phase before it reads
// them.
void sendDrawerEvent(const std::string& phase, const std::string& itemName = {}, int itemID = 0) {
  eng::Event e;
  e.name = "drawer";
  e.phase = phase;
  if (phase == "itemSelected") e.set("itemName", itemName).set("itemID", itemID);
  eng::runtime().dispatch(e);
}

}  // namespace

// The listener captures nothing of the drawer, so without this removal it would go on answering
// "drawer" events after the drawer's end. At shutdown the engine may already be gone.
Drawer::~Drawer() {
  if (listener_ && eng::Engine::exists()) eng::runtime().remove(listener_);
}

std::shared_ptr<Drawer> Drawer::create() {
  std::shared_ptr<Drawer> d(new Drawer());
  const auto& m = eng::display();
  d->group_ = eng::newGroup(nullptr);
  d->group_->x = m.centerX();
  d->group_->y = m.centerY();
  d->group_->alpha = 0;
  d->backdrop_ = eng::newRect(d->group_, 0, 0, m.actualContentWidth, m.actualContentHeight);
  eng::setFillColor(*d->backdrop_, 0, 0, 0, 0.8f);
  d->drawerGroup_ = eng::newGroup(d->group_);
  d->picture_ = eng::newImage(d->drawerGroup_, kPicture);
  d->picture_->xScale = d->picture_->yScale = kPictureScale;
  // A picture 400 high shows at 140: it sits 14 above the drawer group's origin, and the closed
  // group rests at y = -126, against 0 when open.
  const float shown = d->picture_->height() * kPictureScale;
  d->picture_->y = -0.1f * shown;
  d->closedY_ = -0.9f * shown;
  d->drawerGroup_->y = d->closedY_;
  std::weak_ptr<Drawer> weak = d;
  // The drawer owns the backdrop, which owns this handler, so a strong pointer here would keep the
  // drawer alive for good.
  d->backdrop_->touch = [weak](eng::TouchEvent& e) {
    if (e.phase != "began") return false;
    if (auto self = weak.lock()) self->hide();
    return true;
  };
  // Taking the touch here keeps a tap on the drawer itself from reaching the backdrop, which would
  // close it.
  d->picture_->touch = [](eng::TouchEvent& e) { return e.phase == "began"; };
  // The hero is held busy while a drawer shows.
  d->listener_ = eng::runtime().add("drawer", [](eng::Event& e) {
    auto& hero = sharedData().gnome;
    if (!hero || hero->gone()) return false;
    if (e.phase == "shown") {
      hero->doSthFE();
    } else if (e.phase == "hidden") {
      hero->stopDoinSth();
      hero->stop();
    }
    return false;
  });
  return d;
}

void Drawer::open() {
  if (auto& meter = sharedData().noiseMeter) meter->addNoise(kOpenNoise);
  eng::transition().cancel(drawerGroup_);
  eng::TweenOptions o = eng::TweenOptions::over(kSlideMs, eng::easing::inOutQuad);
  o.set(eng::TweenProp::y, drawerOpenY());
  eng::transition().to(drawerGroup_, o);
}

// The callback runs when the slide ends. An empty one is left out, because calling an empty
// std::function throws.
void Drawer::close(std::function<void()> done) {
  eng::TweenOptions o = eng::TweenOptions::over(kSlideMs, eng::easing::inOutQuad);
  o.set(eng::TweenProp::y, closedY_);
  if (done) o.onComplete = [done](const eng::DisplayPtr&) { done(); };
  eng::transition().to(drawerGroup_, o);
}

std::shared_ptr<SpriteButton> Drawer::addItem(const std::string& imagePath, const std::string& itemName, float x,
                                              float y, float scale) {
  if (!eng::files().exists(imagePath)) throw std::logic_error("Drawer: Item image not found (\"" + imagePath + "\")");
  // The probe serves only to measure the picture. The smaller ratio keeps its proportions: 100 by
  // 200 gives min(0.5, 0.25) = 0.25, times scale.
  auto probe = eng::newImage(nullptr, imagePath);
  const float fit = std::min(kItemBox / probe->width(), kItemBox / probe->height()) * scale;
  probe->removeSelf();
  const int id = ++itemId_;
  auto button = SpriteButton::create(drawerGroup_, x, y, imagePath, fit);
  std::weak_ptr<SpriteButton> weakButton = button;
  button->onClick = [weakButton, imagePath, itemName, id](BaseButton&) {
    sendDrawerEvent("itemSelected", itemName, id);
    if (auto* bar = dynamic_cast<Inventory*>(sharedData().inventory.get())) bar->addItem(imagePath, itemName);
    if (auto b = weakButton.lock()) b->removeSelf();
  };
  return button;
}

// The weak pointer needs a drawer owned by a shared_ptr, as create returns it; otherwise open
// would never follow the fade. "shown" goes out at once, so the hero is held while the panel is
// still fading in.
void Drawer::show() {
  std::weak_ptr<Drawer> weak = weak_from_this();
  eng::transition().cancel(group_);
  eng::TweenOptions o = eng::TweenOptions::over(kFadeInMs);
  o.set(eng::TweenProp::alpha, 1);
  o.onComplete = [weak](const eng::DisplayPtr&) {
    if (auto self = weak.lock()) self->open();
  };
  eng::transition().to(group_, o);
  sendDrawerEvent("shown");
}

// The fade starts only when the slide is over, so "hidden" frees the hero after about 200 + 100
// ms.
void Drawer::hide() {
  std::weak_ptr<Drawer> weak = weak_from_this();
  close([weak] {
    auto self = weak.lock();
    if (!self) return;
    eng::TweenOptions o = eng::TweenOptions::over(kFadeOutMs);
    o.set(eng::TweenProp::alpha, 0);
    o.onComplete = [](const eng::DisplayPtr&) { sendDrawerEvent("hidden"); };
    eng::transition().to(self->group_, o);
  });
}

void Drawer::removeSelf() {
  eng::transition().cancel(drawerGroup_);
  eng::transition().cancel(group_);
  group_->removeSelf();
}

}  // namespace tiptoe
