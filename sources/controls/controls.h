#pragma once
// The controls (registry key "controls"): the key routing and the in-game controls as one unit.
//
// Routing: every app-wide "key" event (hardware keys and the on-screen buttons alike) is
// re-sent as "key2", the only key event characters listen to; the Control keys become
// "actionButton" (the action button's press and release); "back" is swallowed; the volume keys
// are reported not handled so the system acts on them. The listener is attached when the
// service is first made and stays for the whole run, menus included.
//
// In-game controls: init builds, once, a full-screen invisible touch catcher, the context bubble
// and both button clusters; show and hide show and hide them together with the animal selector
// and switch.
#include <any>
#include <functional>
#include <memory>

#include "core/Engine.h"
#include "render/Factories.h"

namespace tiptoe {

class ContextMenu;

class Controls {
 public:
  explicit Controls(eng::Engine& engine);
  ~Controls();
  Controls(const Controls&) = delete;
  Controls& operator=(const Controls&) = delete;

  std::shared_ptr<ContextMenu> contextMenu;  // made by init at the content centre
  eng::RectPtr touchCatcher;  // the full-screen rectangle below the buttons
  bool inited = false;

  bool keyListener(eng::Event& event);
  void init();
  // Both need init; before it they only log.
  void show();
  void hide();
  void refresh();
  void initControls(const std::any&) {}
  void enableControls() {}
  void disableControls() {}

 private:
  bool forwardTouch(eng::TouchEvent& ev);
  void setSideGroupVisible(const eng::DisplayPtr& obj, bool visible);
  eng::Engine& engine_;
  eng::EventBus::Id listener_ = 0;
};

// The controls of the running engine; made (and the routing attached) on first use.
Controls& controls();

}  // namespace tiptoe
