/*
 * Ties a panel's own show, hide and finalize to the shared stack by replacing them with wrappers
 * that call the kept originals. The stack is an engine service, so all panels of one engine share
 * it. Callers use the wrapped fields; calling a pc_ function directly leaves the stack unchanged.
 */
#include "sources/ui/PanelController/Controller.h"

#include "anim/Tween.h"
#include "core/Log.h"

namespace tiptoe {

namespace {
struct PanelStackService {
  explicit PanelStackService(eng::Engine&) {}
  PanelStack stack;
};
}  // namespace

PanelStack& panelStack() { return eng::Engine::current().service<PanelStackService>().stack; }

std::shared_ptr<PanelController> PanelController::handle() const {
  // Shares ownership with the element, so the entry is the panel itself.
  return std::shared_ptr<PanelController>(panelSelf_->shared_from_this(), const_cast<PanelController*>(this));
}

void PanelController::implementPanel(eng::DisplayObject& self) {
  panelSelf_ = &self;
  // All three must be assigned before this call, since the originals are copied just below.
  if (!hide) throw PanelError("Panel must have hide method");
  if (!show) throw PanelError("Panel must have show method");
  if (!finalize) throw PanelError("Panel must have finalize method");
  pc_hide = hide;
  pc_show = show;
  pc_finalize = finalize;

  show = [this](const PanelArgs& args) {
    auto& stack = panelStack();
    // The fade comes before the push, while the top is still the panel underneath.
    if (!stack.empty()) stack.top()->fade();
    pc_show(args);
    stack.push(handle());
  };
  hide = [this](const PanelArgs& args) {
    // The panel's own hide runs before the pop, so code it runs at once still sees the old stack.
    pc_hide(args);
    auto& stack = panelStack();
    stack.pop();
    if (!stack.empty()) stack.top()->unfade();
  };
  finalize = [this] {
    eng::log("finalize");
    if (pc_finalize) pc_finalize();
    auto& stack = panelStack();
    for (auto& e : stack.entries) {
      if (e.get() == this) {
        // The copy keeps the entry alive during the removal, and the break is needed because
        // removing invalidates the loop.
        auto entry = e;
        stack.remove(entry);
        break;
      }
    }
  };
  self.addFinalizeListener([this](eng::DisplayObject&) {
    if (finalize) finalize();
  });
}

void PanelController::fade() {
  eng::TweenOptions o;
  o.time = 150;
  o.set(eng::TweenProp::alpha, 0);
  eng::transition().to(panelSelf_->shared_from_this(), o);
}

void PanelController::unfade() {
  eng::TweenOptions o;
  o.time = 150;
  o.set(eng::TweenProp::alpha, 1);
  eng::transition().to(panelSelf_->shared_from_this(), o);
}

}  // namespace tiptoe
