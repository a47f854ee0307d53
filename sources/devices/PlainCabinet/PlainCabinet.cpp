/*
 * Handles a cabinet that characters can enter, with two groups standing for its inside and
 * outside. use depends on open: before it is set, work leads to showHole; afterwards secondUse
 * either sends the gnome in or gives another user a speech bubble. getInside and getOut move a
 * character by reparenting it, and call insertSkeleton after the insert both ways. The cabinet
 * holds both groups weakly, so their owners decide how long they live.
 */
#include "sources/devices/PlainCabinet/PlainCabinet.h"

#include "sources/characters/Base/Character.h"
#include "sources/characters/Base/Worker.h"
#include "sources/characters/animal.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/devices/Base/WorkThen.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/custom_scene.h"
#include "sources/sharedData.h"
#include "sources/ui/Dialog/Dialog.h"

namespace tiptoe {

namespace {
// The two kinds of character are told apart by casts; one that is neither does not jump.
void jump(Character& c) {
  if (auto* animal = dynamic_cast<Animal*>(&c)) animal->jump();
  else if (auto* gnome = dynamic_cast<Gnome*>(&c)) gnome->jump();
}
}  // namespace

std::shared_ptr<PlainCabinet> PlainCabinet::create(eng::ParentRef parent, float x, float y,
                                                   const eng::GroupPtr& outer, const eng::GroupPtr& inner) {
  auto c = std::make_shared<PlainCabinet>();
  c->name = "plainCabinet";
  c->outer_ = outer;
  c->inner_ = inner;
  c->pane = eng::newRect(c.get(), 0, 0, 100, 180);
  c->pane->fill = {0.8f, 0.8f, 1, 1};
  c->pane->alpha = 0.25f;
  c->base = eng::newRect(c.get(), 0, 100, 110, 20);
  c->base->fill = {0.5f, 0.13f, 0, 1};
  c->circle = eng::newCircle(c.get(), 0, 60, 30);
  c->circle->alpha = 0.2f;
  c->circle->isVisible = false;
  c->isVisible = false;
  return assemble(c, parent.group, x, y);
}

// The hole shows either way, but only the opening with byHero false sets open and lifts the item
// requirement. After the hero's own work, the next use therefore takes the first-use path again.
void PlainCabinet::showHole(bool byHero) {
  circle->isVisible = true;
  if (!byHero) {
    open = true;
    if (auto item = iparent()) {
      item->jumpUseFlag = true;
      item->requiredItem.reset();
    }
  }
  if (openCallback) {
    auto hook = openCallback;
    hook(*this, byHero);
  }
}

bool PlainCabinet::use(const std::string& userName, const std::shared_ptr<Character>& user) {
  if (open) return secondUse(userName, user);
  if (userName == "gnome") {
    workThen<PlainCabinet>(user, *this, kWorkMs, [](PlainCabinet& c) { c.showHole(true); });
    return false;
  }
  // Another user: the hero goes to the cabinet and does the work.
  auto scene = std::dynamic_pointer_cast<CustomScene>(sharedData().scene);
  auto hero = scene ? scene->hero() : nullptr;
  Worker* worker = hero ? hero->worker() : nullptr;
  if (!worker) return false;
  std::weak_ptr<PlainCabinet> weak = std::static_pointer_cast<PlainCabinet>(shared_from_this());
  // The walk can take any length of time, so the cabinet is held weakly and both sides are checked
  // again on arrival. The hero is held strongly, which keeps the pointer valid but does not
  // prevent his removal from the scene.
  worker->goTo(x, [weak, hero] {
    auto c = weak.lock();
    if (!c || c->removed() || hero->removed()) return;
    workThen<PlainCabinet>(hero, *c, kWorkMs, [](PlainCabinet& cab) { cab.showHole(false); });
  });
  return false;
}

bool PlainCabinet::secondUse(const std::string& userName, const std::shared_ptr<Character>& user) {
  if (userName == "gnome") {
    getInside(user);
    return true;
  }
  if (!user) return false;
  if (auto bubble = Dialog::create(nullptr, 0, 0, 0.224f, 2, {})) bubble->stickTo(user, 30, -55);
  return false;
}

void PlainCabinet::getInside(const std::shared_ptr<Character>& character) {
  if (!character || !character->parent()) return;
  jump(*character);
  std::weak_ptr<PlainCabinet> weak = std::static_pointer_cast<PlainCabinet>(shared_from_this());
  std::weak_ptr<Character> who = character;
  // One timer serves the cabinet: a second entry within 200 ms restarts the wait, and only the
  // latest character is moved.
  insideTimer_.cancel();
  // Tied to the cabinet: removing it cancels the move.
  insideTimer_ = eng::performWithDelay(shared_from_this(), kInsideDelayMs, [weak, who](eng::TimerEvent&) {
    auto c = weak.lock();
    auto ch = who.lock();
    auto inner = c ? c->inner_.lock() : nullptr;
    if (!inner || c->removed() || !ch || ch->removed() || inner->removed()) return;
    inner->insert(ch);
    ch->insertSkeleton();
  });
}

void PlainCabinet::getOut(const std::shared_ptr<Character>& character) {
  auto outer = outer_.lock();
  // A character without a parent is in no group and is left alone, as in getInside. Unlike the way
  // in, this move happens at once.
  if (!character || !character->parent() || !outer || outer->removed()) return;
  outer->insert(character);
  character->insertSkeleton();
  if (auto* gnome = dynamic_cast<Gnome*>(character.get())) gnome->fallDownPlatform();
}

}  // namespace tiptoe
