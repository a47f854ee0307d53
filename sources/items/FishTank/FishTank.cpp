/*
 * Builds the tank from four pictures and keeps the fish moving through a chain of tweens, where
 * the end of one leg flips the picture and starts the next leg the other way. The first leg starts
 * in create, so the fish swims before init has put the tank on offer. A use restarts the chain
 * with the shorter leg time, spends the selected item and leaves the ball to be taken out by the
 * work callback.
 */
#include "sources/items/FishTank/FishTank.h"

#include <cmath>

#include "anim/Tween.h"
#include "core/Log.h"
#include "files/Random.h"
#include "sources/characters/Base/Character.h"
#include "sources/devices/Base/WorkThen.h"
#include "sources/other/interactive_item.h"
#include "sources/sharedData.h"
#include "sources/ui/Inventory/Inventory.h"

namespace tiptoe {

namespace {

eng::ImagePtr part(eng::Group* parent, const char* path, float x, float y) {
  auto image = eng::newImage(parent, path);
  image->xScale = image->yScale = FishTank::kScale;
  image->x = x;
  image->y = y;
  return image;
}

}  // namespace

std::shared_ptr<FishTank> FishTank::create(eng::ParentRef parent, float x, float y) {
  auto self = std::make_shared<FishTank>();
  self->name = "FishTank";
  self->castle = part(self.get(), kCastle, -3, 7);
  self->ball = part(self.get(), kBall, -10, 16);
  self->fish = part(self.get(), kFish, 0, 0);
  self->tank = part(self.get(), kTank, 0, -1);
  FishTank* raw = self.get();
  // The listener belongs to the tank, so it holds a raw pointer: a shared one would keep the tank
  // alive for good.
  self->addFinalizeListener([raw](eng::DisplayObject&) {
    eng::transition().cancel(raw->fish);
    eng::log("FINALIZE FISH");
  });
  eng::log("FIIISH");
  assemble(self, parent.group, x, y);
  self->swim(1);
  return self;
}

void FishTank::swim(int d) {
  if (removed() || !fish || fish->removed()) return;
  auto& rng = eng::random();
  eng::TweenOptions o = eng::TweenOptions::over(fishTime, eng::easing::inOutQuad);
  // With d = -1 and a roll of 3 the leg ends at x = -1 * (5 + 3) = -8, at a random height within 5
  // of the middle.
  o.set(eng::TweenProp::x, d * (5 + rng.range(1, 5))).set(eng::TweenProp::y, rng.range(-5, 5));
  std::weak_ptr<FishTank> weak = std::static_pointer_cast<FishTank>(shared_from_this());
  o.onComplete = [weak, d](const eng::DisplayPtr& f) {
    auto tank = weak.lock();
    if (!tank || tank->removed() || f->removed() || !f->parent()) return;
    f->xScale = -f->xScale;
    tank->swim(-d);
  };
  eng::transition().to(fish, o);
}

void FishTank::init(CustomScene& scene) {
  requiredItem = RequiredItem{kNet, ""};
  if (auto item = offer(scene, kRadius)) item->groupAvatar = std::static_pointer_cast<eng::Group>(shared_from_this());
}

bool FishTank::use(const std::string&, const std::shared_ptr<Character>& user) {
  if (removed()) return true;
  fishTime = kFastLegMs;
  // The running leg has to go first, or two chains would drive the same fish.
  eng::transition().cancel(fish);
  // A fish caught on a leftward leg is mirrored; the new leg goes right, so it must face right
  // again.
  fish->xScale = kScale;
  swim(1);
  if (auto bar = std::dynamic_pointer_cast<Inventory>(sharedData().inventory)) bar->useSelectedItem();
  // A user that cannot work takes the ball out at once.
  if (!workThen<FishTank>(user, *this, kWorkMs, [](FishTank& t) { t.ballOut(); })) ballOut();
  return true;
}

void FishTank::ballOut() {
  if (ball && !ball->removed()) ball->removeSelf();
  if (auto bar = std::dynamic_pointer_cast<Inventory>(sharedData().inventory)) bar->addItem(kItemIcon, kItemName);
}

}  // namespace tiptoe
