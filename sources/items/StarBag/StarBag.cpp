/*
 * Ties a bag to a puzzle of its own: use shows the puzzle, its result starts a timer, and the
 * timer ends in open or explode. Both endings run their hook before removing the bag, and removal
 * by whatever path leads to finalizeBag.
 */
#include "sources/items/StarBag/StarBag.h"

#include "core/Log.h"
#include "sources/base/customTimer.h"
#include "sources/effects/BurstSounds.h"
#include "sources/ui/minigames/SlideGame/SlideGame.h"

namespace tiptoe {

std::shared_ptr<StarBag> StarBag::create(eng::ParentRef parent, float x, float y, float scale,
                                         const std::string& picturePath) {
  burstSounds();
  auto bag = eng::make<StarBag>(nullptr);
  bag->name = "starBag";
  bag->picture = eng::newImage(bag.get(), picturePath.empty() ? kPicture : picturePath);
  bag->avatar = bag->picture;

  bag->slideGame = SlideGame::create();
  // Weak because the bag owns the puzzle: callbacks owning the bag would close a cycle and keep
  // both alive.
  std::weak_ptr<StarBag> weak = bag;
  bag->slideGame->successCallback = [weak](MiniGame&) {
    auto self = weak.lock();
    if (!self || self->removed()) return;
    self->openTimer = trackedTimers().createTimer(kResultDelayMs, [weak] {
      if (auto b = weak.lock(); b && !b->removed()) b->open();
    });
    self->openTimer.stopWith(self);
  };
  bag->slideGame->failureCallback = [weak](MiniGame&) {
    auto self = weak.lock();
    if (!self || self->removed()) return;
    self->explodeTimer = trackedTimers().createTimer(kResultDelayMs, [weak] {
      if (auto b = weak.lock(); b && !b->removed()) b->explode();
    });
    self->explodeTimer.stopWith(self);
  };
  bag->addFinalizeListener([](eng::DisplayObject& self) { static_cast<StarBag&>(self).finalizeBag(); });
  return assemble(bag, parent.group, x, y, scale);
}

void StarBag::init(CustomScene& scene) { offer(scene, kRadius); }

bool StarBag::use(const std::string&, const std::shared_ptr<Character>&) {
  // The result is true even when the puzzle is gone or refuses to show.
  if (!slideGame || slideGame->removed()) return true;
  if (!slideGame->show()) eng::log("StarBag: the puzzle is not shown");
  return true;
}

void StarBag::open() {
  if (removed()) return;
  // The hook may remove the bag or drop its last handle, so it is held here and checked again
  // before removeSelf.
  auto keep = shared_from_this();
  eng::log("StarBag: open");
  if (successCallback) {
    auto hook = successCallback;
    hook(*this);
  }
  if (!removed()) removeSelf();
}

void StarBag::explode() {
  if (removed()) return;
  auto keep = shared_from_this();
  eng::log("StarBag: burst");
  // Comes before the hook and the removal, while the position and parent() are still the bag's.
  burstWithSound(x, y, parent(), BurstStyle::starBag(), burstSounds().bomb);
  if (failureCallback) {
    auto hook = failureCallback;
    hook(*this);
  }
  if (!removed()) removeSelf();
}

// A pending result must not fire for a removed bag, and the puzzle, being no child of the bag, has
// to be removed separately.
void StarBag::finalizeBag() {
  openTimer.cancel();
  explodeTimer.cancel();
  if (slideGame && !slideGame->removed()) slideGame->removeSelf();
}

}  // namespace tiptoe
