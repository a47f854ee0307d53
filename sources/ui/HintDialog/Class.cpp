/*
 * Keeps the run's one hint bar in an engine service and sends the tutorial events. getInstance()
 * makes the slot and the bar when needed, while instance() only looks. create() leaves the bar
 * built, scaled and in its down position, so it waits there until it is told to slide up.
 */
#include "sources/ui/HintDialog/Class.h"

#include "core/Engine.h"
#include "sources/base/Display.h"
#include "sources/ui/HintDialog/View.h"

namespace tiptoe {

namespace {

// The run's one bar.
struct HintDialogSlot {
  explicit HintDialogSlot(eng::Engine&) {}
  std::shared_ptr<HintDialog> instance;
};

}  // namespace

std::shared_ptr<HintDialog> HintDialog::instance() {
  auto* slot = eng::Engine::current().findService<HintDialogSlot>();
  return slot ? slot->instance : nullptr;
}

std::shared_ptr<HintDialog> HintDialog::getInstance() {
  auto& slot = eng::Engine::current().service<HintDialogSlot>();
  // A bar that was removed is replaced, so callers don't get a dead one.
  if (!slot.instance || slot.instance->removed()) {
    // originY + height is the bottom edge: from -40 with a height of 400 it is 360.
    const auto d = getDisplayParams();
    slot.instance = create(nullptr, d.centerX, d.originY + d.height, 0.25f);
  }
  return slot.instance;
}

std::shared_ptr<HintDialog> HintDialog::create(eng::ParentRef parent, float x, float y, float scale) {
  auto bar = eng::make<HintDialog>(parent.group);
  bar->name = "hintBar";
  HintDialogView::build(*bar);
  bar->baseY = y;
  bar->x = x;
  bar->xScale = bar->yScale = scale;
  bar->hidden = true;
  bar->y = bar->downY();
  return bar;
}

void sendTutEvent(const std::string& eType) {
  eng::Event e;
  e.name = "TutEvent";
  e.set("eType", eType);
  eng::runtime().dispatch(e);
}

}  // namespace tiptoe
