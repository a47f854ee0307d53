#pragma once
// The panel stack: every modal panel of the game sits on one stack of open panels. Showing a
// panel fades the one under it and pushes the new one; hiding pops the top entry, whichever
// panel hides, and brings the new top back.
//
// A panel assigns its own show, hide and finalize to the fields below, then calls
// implementPanel, which keeps them as pc_show, pc_hide, pc_finalize and installs the wrappers.
#include <functional>
#include <memory>
#include <stdexcept>

#include "core/Display.h"
#include "core/Engine.h"
#include "sources/base/SimpleStack.h"

namespace tiptoe {

struct PanelArgs {
  int stars = 0;                    // the summary panel's rating
  std::function<void()> callback{};  // run by a hide when its fade-out ends
};

class PanelController;
using PanelStack = SimpleStack<std::shared_ptr<PanelController>>;

class PanelError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class PanelController {
 public:
  virtual ~PanelController() = default;

  // Throws PanelError when show, hide or finalize is missing (checked hide, show, finalize).
  void implementPanel(eng::DisplayObject& self);

  std::function<void(const PanelArgs&)> show, hide, pc_show, pc_hide;
  std::function<void()> finalize, pc_finalize;

  void fade();    // alpha to 0 over 150 ms
  void unfade();  // alpha to 1 over 150 ms

  eng::DisplayObject& panelElement() const { return *panelSelf_; }

  // What kind of panel this is, for reports of what a run reached ("pause", "alert", ...).
  virtual const char* panelName() const { return "panel"; }

 private:
  std::shared_ptr<PanelController> handle() const;
  eng::DisplayObject* panelSelf_ = nullptr;
};

// The one stack of the running engine and how many panels are open.
PanelStack& panelStack();
inline int openPanelCount() { return panelStack().size(); }

}  // namespace tiptoe
