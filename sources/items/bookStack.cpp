/*
 * Runs a pouf that takes a book or a toy sheep from the inventory. use chooses by the selected
 * item and leaves the work to workThen; layBook or putSheep then spends the item and changes what
 * is shown. init must come before use, since it stores the scene and sets up the sheep's item and
 * its way back through takeSheep.
 */
#include "sources/items/bookStack.h"

#include "sources/characters/Base/Thinker.h"
#include "sources/characters/Sheep/Sheep.h"
#include "sources/devices/Base/WorkThen.h"
#include "sources/other/Platform/Class.h"
#include "sources/other/SkeletonEffects/Controller.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/custom_scene.h"
#include "sources/ui/Inventory/Inventory.h"

namespace tiptoe {

std::shared_ptr<BookStack> BookStack::create(eng::ParentRef parent, float x, float y, float scale) {
  auto b = std::make_shared<BookStack>();
  b->name = "bookStack";
  b->x_ = x;
  b->y_ = y;
  b->scale_ = scale;
  b->pouf = eng::newImage(b.get(), kPouf);
  b->pouf->x = x;
  b->pouf->y = y;
  b->pouf->xScale = b->pouf->yScale = scale;
  b->sheep = Sheep::create(b.get(), x + kSheepDx, y + kSheepDy, 1);
  b->sheep->isVisible = false;
  b->actionType = ActionType::USE;
  if (parent.group) parent.group->insert(b);
  return b;
}

void BookStack::init(CustomScene& s) {
  scene = std::static_pointer_cast<CustomScene>(s.shared_from_this());
  // The point is passed along because create never moves the group itself: its own x and y are not
  // the pouf's.
  if (auto item = offer(s, kRadius, x_, y_)) {
    item->useOffset = true;
    item->menuOffsetX = kMenuOffsetX;
    item->menuOffsetY = kMenuOffsetY;
    item->groupAvatar = std::static_pointer_cast<eng::Group>(shared_from_this());
  }
  platform = Platform::create(this, x_ + kPlatformDx, y_ + kPlatformDy, kPlatformWidth, kPlatformHeight);
  platform->init(s);
  std::weak_ptr<Sheep> toy = sheep;
  platform->onLanding = [toy](eng::DisplayObject&) {
    // squeek itself keeps quiet while the sheep is hidden
    if (auto sh = toy.lock(); sh && !sh->removed()) sh->squeek();
  };

  s.addObject(sheep);
  std::weak_ptr<BookStack> weak = std::static_pointer_cast<BookStack>(shared_from_this());
  // The sheep sits inside this group, so its callback holds the pouf weakly; a strong handle would
  // close a cycle.
  sheep->onUse = [weak](const std::string&, const std::shared_ptr<Character>& user) {
    auto b = weak.lock();
    return b && !b->removed() && b->takeSheep(user);
  };
  if (auto item = s.addInteractiveItem(sheep, kRadius)) item->skeletonAvatar = SkeletonEffects::highlightOf(*sheep->skeleton);
  // Off until putSheep enables it, to match the hidden picture.
  sheep->disable();
}

bool BookStack::use(const std::string&, const std::shared_ptr<Character>& user) {
  Inventory* bar = sharedInventory();
  // Nothing is spent yet: the item leaves the inventory in layBook or putSheep, once the work is
  // done.
  if (bar && bar->isSelected(kBookItem)) return workThen<BookStack>(user, *this, kPlaceMs, [](BookStack& b) { b.layBook(); });
  if (bar && bar->isSelected(kSheepItem))
    return workThen<BookStack>(user, *this, kPlaceMs, [](BookStack& b) { b.putSheep(); });
  if (Thinker* t = user ? user->thinker() : nullptr) t->dontKnow();
  return false;
}

void BookStack::layBook() {
  // A repeated call adds no second picture or platform and spends no further book.
  if (book) return;
  book = eng::newImage(this, kBook);
  book->x = x_ + kBookDx;
  book->y = y_ + kBookDy;
  book->xScale = book->yScale = scale_;
  // Lies at y_ - 45 against y_ - 32 for the first platform, so the step is 13 units higher; the
  // first one stays.
  bookPlatform = Platform::create(this, x_ + kBookPlatformDx, y_ + kBookPlatformDy, kPlatformWidth, kPlatformHeight);
  if (auto s = scene.lock()) bookPlatform->init(*s);
  if (Inventory* bar = sharedInventory()) bar->useItem(kBookItem);
}

void BookStack::putSheep() {
  if (Inventory* bar = sharedInventory()) bar->useItem(kSheepItem);
  sheep->isVisible = true;
  sheep->enable();
}

// The sheep returns to the inventory only after the work time, and enabling the pouf lets
// something be put on it again. A laid book has no such way back.
bool BookStack::takeSheep(const std::shared_ptr<Character>& user) {
  return workThen<BookStack>(user, *this, kTakeSheepMs, [](BookStack& b) {
    if (Inventory* bar = sharedInventory()) bar->addItem(kSheepIcon, kSheepItem);
    b.sheep->isVisible = false;
    b.enable();
  });
}

}  // namespace tiptoe
