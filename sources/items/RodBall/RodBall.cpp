/*
 * Takes two stages of use: first a poker has to knock the ball down, then the fallen ball can be
 * picked up. A poke creates a Poker beside the user and hangs both follow-ups on its swing: the
 * far end starts the fall, the return frees the user and spends the poker. The first stage reports
 * the ball as not used up, which keeps it on offer for the second.
 */
#include "sources/items/RodBall/RodBall.h"

#include "anim/Tween.h"
#include "sources/characters/Base/Character.h"
#include "sources/items/Poker/Poker.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/custom_scene.h"
#include "sources/sharedData.h"
#include "sources/ui/Inventory/Inventory.h"
#include "sources/ui/NewDialog/Hero.h"

namespace tiptoe {

namespace {

std::shared_ptr<Inventory> inventory() { return std::dynamic_pointer_cast<Inventory>(sharedData().inventory); }

}  // namespace

std::shared_ptr<RodBall> RodBall::create(eng::ParentRef parent, float x, float y) {
  auto self = std::make_shared<RodBall>();
  self->name = "RodBall";
  self->ball = eng::newImage(self.get(), kPicture);
  self->ball->xScale = self->ball->yScale = kScale;
  return assemble(self, parent.group, x, y);
}

void RodBall::init(CustomScene& scene) {
  scene_ = scene.weak_from_this();
  requiredItem = RequiredItem{kPoker, ""};
  if (auto item = offer(scene, kRadius, kOffsetX, kOffsetY))
    item->groupAvatar = std::static_pointer_cast<eng::Group>(shared_from_this());
}

bool RodBall::use(const std::string&, const std::shared_ptr<Character>& user) {
  if (removed()) return true;
  if (fallen_) {
    if (auto bar = inventory()) bar->addItem(kItemIcon, kItemName);
    removeSelf();
    return true;
  }
  // One poke at a time: the poker of a poke still swinging is there.
  if (!poker_.expired() || !user) return false;
  // Nothing is spent yet; the poker item is used up only in pokeDone, when the swing is over.
  poke(user);
  return false;
}

void RodBall::poke(const std::shared_ptr<Character>& user) {
  auto tool = Poker::create(parent(), user->x, user->y - kPokerAboveHero);
  tool->setTarget(user, 0, -kPokerAboveHero);
  if (auto scene = scene_.lock()) scene->addObject(tool);
  poker_ = tool;
  std::weak_ptr<RodBall> weak = std::static_pointer_cast<RodBall>(shared_from_this());
  // The hooks hold the user, the ball and the tool weakly, so a swing in progress keeps none of
  // them alive.
  std::weak_ptr<Character> who = user;
  tool->pokeEnded = [weak] {
    if (auto self = weak.lock(); self && !self->removed()) self->fallDown();
  };
  std::weak_ptr<Poker> weakTool = tool;
  // The hero is freed and the poker goes even when the ball has gone meanwhile.
  tool->moveEnded = [weakTool, who] { pokeDone(weakTool, who); };
  tool->move();
  if (auto* pose = user->busyPose()) pose->doSthFE(false);
}

// Works from the two weak handles alone and needs no ball; a user or poker that is already gone is
// passed over.
void RodBall::pokeDone(const std::weak_ptr<Poker>& poker, const std::weak_ptr<Character>& user) {
  if (auto who = user.lock()) {
    if (auto* pose = who->busyPose()) {
      pose->stopDoinSth();
      pose->stop();
    }
  }
  if (auto tool = poker.lock(); tool && !tool->removed()) tool->removeSelf();
  if (auto bar = inventory()) bar->useItem(kPoker);
}

void RodBall::fallDown() {
  if (fallen_ || removed()) return;
  // Marks the start of the fall, not the landing, so a use during the bounce already picks the
  // ball up.
  fallen_ = true;
  eng::TweenOptions o = eng::TweenOptions::over(kFallMs, eng::easing::outBounce);
  // The target is relative to the current y, so the drop is the same wherever the ball was placed.
  o.set(eng::TweenProp::y, y + kFallHeight).set(eng::TweenProp::rotation, kFallTurn);
  eng::transition().to(shared_from_this(), o);
  // The item now centres on the ball itself, with the pick-up radius, and no longer asks for the
  // poker, which this poke uses up.
  if (auto item = iparent()) {
    item->offsetX = 0;
    item->offsetY = 0;
    item->radius = kPickUpRadius;
    item->requiredItem.reset();
  }
}

}  // namespace tiptoe
