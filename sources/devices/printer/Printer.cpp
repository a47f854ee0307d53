/*
 * Waits for two things, paper put in by a use and a call to connect(), and then prints once. The
 * two may come in either order, since both end in check(), which sets ready_ and tells the owner.
 * A repeating clock started in create() calls print(), so printing follows at the next tick after
 * both are there. explode() stands apart from this and can run in any state.
 */
#include "sources/devices/printer/Printer.h"

#include "sources/base/customTimer.h"
#include "sources/characters/Base/Character.h"
#include "sources/characters/Base/Worker.h"
#include "sources/effects/BurstSounds.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/custom_scene.h"
#include "sources/sharedData.h"
#include "sources/ui/Inventory/Inventory.h"

namespace tiptoe {

std::shared_ptr<Printer> Printer::create(eng::ParentRef parent, float x, float y, float scale) {
  burstSounds();
  auto p = std::make_shared<Printer>();
  p->name = "printer";
  p->picture = eng::newImage(p.get(), kPicture);
  assemble(p, parent.group, x, y, scale);
  std::weak_ptr<Printer> weak = p;
  p->printClock_ = trackedTimers().createTimer(
      kPrintEveryMs,
      [weak] {
        if (auto self = weak.lock(); self && !self->removed()) self->print();
      },
      kPrintChecks);
  // The clock would otherwise tick on for 55 hours after the printer has gone.
  p->addFinalizeListener([weak](eng::DisplayObject&) {
    if (auto self = weak.lock()) trackedTimers().destroyTimer(self->printClock_);
  });
  return p;
}

void Printer::init(CustomScene& scene) {
  requiredItem = RequiredItem{kPaper, ""};
  if (auto item = offer(scene, kRadius))
    item->groupAvatar = std::static_pointer_cast<eng::Group>(shared_from_this());
}

bool Printer::use(const std::string&, const std::shared_ptr<Character>& user) {
  // The paper leaves the inventory at once, before the work that puts it into the printer is done.
  if (auto bar = std::dynamic_pointer_cast<Inventory>(sharedData().inventory)) bar->useItem(kPaper);
  std::weak_ptr<Printer> weak = std::static_pointer_cast<Printer>(shared_from_this());
  auto paperIn = [weak] {
    auto self = weak.lock();
    if (!self || self->removed()) return;
    self->paperReady_ = true;
    self->check();
  };
  // Used without a hero (a companion), the paper goes in at once rather than being lost.
  if (Worker* worker = user ? user->worker() : nullptr) worker->doSth(paperIn, kWorkMs);
  else paperIn();
  return false;
}

void Printer::connect() {
  compReady_ = true;
  check();
}

void Printer::check() {
  // If connect() comes first, ready_ stays false until the paper is in, and the other way round.
  ready_ = compReady_ && paperReady_;
  if (ready_ && readyCallback) {
    auto hook = readyCallback;
    hook(*this);
  }
}

void Printer::print() {
  // paper_ is the latch: the first tick with ready_ set prints, and later ticks return here.
  if (paper_ || !ready_) return;
  paper_ = true;
  if (printCallback) {
    auto hook = printCallback;
    hook(*this);
  }
}

void Printer::explode() {
  if (removed()) return;
  // Keeps the printer alive to the end of this method, even if the hook drops the last other
  // reference.
  auto keep = shared_from_this();
  // Without a living effectparent the burst goes into the printer's own parent.
  auto into = effectparent.lock();
  burstWithSound(x, y, into ? into.get() : parent(), BurstStyle::printer(), burstSounds().bomb);
  if (explodeCallback) {
    auto hook = explodeCallback;
    hook(*this);
  }
}

}  // namespace tiptoe
