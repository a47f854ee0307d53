/*
 * Assembles a fight cloud and keeps it moving with self-restarting tweens: turn() spins a part by
 * a fixed amount and repeats, while shake() keeps picking a new spot near a fixed centre. create()
 * starts them all, so the motion is already under way when the caller inserts the cloud.
 */
#include "sources/effects/blizzard/Blizzard.h"

#include "anim/Tween.h"
#include "files/Random.h"

namespace tiptoe {

std::shared_ptr<Blizzard> Blizzard::create(float x, float y, float scale) {
  auto cloud = std::make_shared<Blizzard>();
  cloud->name = "Blizzard";
  eng::GroupPtr self = cloud;
  // Inserted before the puffs so that they are drawn over the animals.
  cloud->fighters = eng::newGroup(self);
  cloud->cat = eng::newImage(cloud->fighters, kCat);
  cloud->cat->x = 85;
  cloud->cat->rotation = 90;
  cloud->gecko = eng::newImage(cloud->fighters, kGecko);
  cloud->gecko->x = -150;
  cloud->gecko->xScale = cloud->gecko->yScale = 0.04f;
  cloud->gecko->rotation = -90;
  cloud->puff1 = eng::newImage(self, kPuff);
  cloud->puff2 = eng::newImage(self, kPuff);
  cloud->puff2->xScale = cloud->puff2->yScale = 0.75f;

  cloud->xScale = cloud->yScale = scale;
  cloud->x = x;
  cloud->y = y;
  cloud->turn(cloud->puff1, 300);
  cloud->turn(cloud->puff2, -300);
  cloud->turn(cloud->fighters, -250);
  // Has to follow the setting of x and y, since the first shake records them as its centre.
  cloud->shake();
  cloud->alpha = 0;
  eng::transition().to(cloud, eng::TweenOptions::over(200).set(eng::TweenProp::alpha, kAlpha));
  return cloud;
}

void Blizzard::turn(const eng::DisplayPtr& part, double degrees) {
  auto o = eng::TweenOptions::over(kTurnMs);
  // Relative turn: each round adds to the current rotation, so the spin carries on without jumping
  // back.
  o.delta = true;
  o.set(eng::TweenProp::rotation, degrees);
  // The part's tween ends with the part; the loop belongs to the cloud.
  std::weak_ptr<Blizzard> weak = std::static_pointer_cast<Blizzard>(shared_from_this());
  o.owner = shared_from_this();
  o.onComplete = [weak, degrees](const eng::DisplayPtr& target) {
    if (auto cloud = weak.lock(); cloud && !cloud->removed()) cloud->turn(target, degrees);
  };
  eng::transition().to(part, o);
}

void Blizzard::shake() {
  if (!hasBase_) {
    baseX = x;
    baseY = y;
    hasBase_ = true;
  }
  auto& rng = eng::random();
  // Offsets are taken from the base, not the last spot, so the cloud can't wander: base (100, 50)
  // keeps x within 90 to 110 and y within 30 to 70.
  double dx = (rng.next() - 0.5) * kShakeX, dy = (rng.next() - 0.5) * kShakeY;
  auto o = eng::TweenOptions::over(kShakeMs, eng::easing::inOutQuad)
               .set(eng::TweenProp::x, baseX + dx)
               .set(eng::TweenProp::y, baseY + dy);
  o.onComplete = [](const eng::DisplayPtr& target) { std::static_pointer_cast<Blizzard>(target)->shake(); };
  eng::transition().to(shared_from_this(), o);
}

}  // namespace tiptoe
