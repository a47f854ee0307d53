/*
 * Builds a trap with cheese on it and, when used, starts a short timer that moves the cheese to
 * the inventory. The finalize listener drops that timer with the trap.
 */
#include "sources/devices/mouseTrap/MouseTrap.h"

#include "sources/base/customTimer.h"
#include "sources/other/interactive_item.h"
#include "sources/ui/Inventory/Inventory.h"

namespace tiptoe {

std::shared_ptr<MouseTrap> MouseTrap::create(eng::ParentRef parent, float x, float y, float scale) {
  auto t = std::make_shared<MouseTrap>();
  t->name = "mouseTrap";
  t->base = eng::newImage(t.get(), "images/scene16/pulapka.png");
  t->cheese = eng::newImage(t.get(), "images/scene16/ser.png");
  // A raw pointer, because the trap holds this listener and a strong one would keep the trap
  // alive.
  t->addFinalizeListener([raw = t.get()](eng::DisplayObject&) {
    if (eng::Engine::exists()) trackedTimers().destroyTimer(raw->timer_);
  });
  return assemble(t, parent.group, x, y, scale);
}

void MouseTrap::addToScene(CustomScene& scene) {
  auto item = offer(scene, kRadius);
  item->groupAvatar = std::static_pointer_cast<eng::Group>(shared_from_this());
}

bool MouseTrap::use(const std::string&, const std::shared_ptr<Character>&) {
  takeCheese();
  return true;
}

void MouseTrap::takeCheese() {
  std::weak_ptr<MouseTrap> weak = std::static_pointer_cast<MouseTrap>(shared_from_this());
  timer_ = trackedTimers().createTimer(kTakeMs, [weak] {
    auto t = weak.lock();
    if (!t || t->removed() || !t->cheese) return;
    t->cheese->removeSelf();
    // The empty pointer marks the cheese as taken: a later timer stops at the check above and
    // gives no second item.
    t->cheese.reset();
    if (Inventory* bar = sharedInventory()) bar->addItem(kIcon, kItem);
  });
}

}  // namespace tiptoe
