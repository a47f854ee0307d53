#include "sources/controls/controls.h"

#include "core/Log.h"
#include "input/Input.h"
#include "sources/controls/action_buttons.h"
#include "sources/controls/direction_buttons.h"
#include "sources/sharedData.h"
#include "sources/ui/AnimalSelector/AnimalSelector.h"
#include "sources/ui/AnimalSwitch/Switch.h"
#include "sources/ui/ContextMenu/Menu.h"

namespace tiptoe {

Controls& controls() { return eng::Engine::current().service<Controls>(); }

Controls::Controls(eng::Engine& engine) : engine_(engine) {
  listener_ = engine_.runtime().add("key", [this](eng::Event& e) { return keyListener(e); });
}

Controls::~Controls() { engine_.runtime().remove(listener_); }

bool Controls::keyListener(eng::Event& event) {
  const std::string& key = event.keyName;
  if (key == "volumeUp" || key == "volumeDown") return false;
  if (key == "back") return true;
  const char* routed = (key == "rightControl" || key == "leftControl") ? "actionButton" : "key2";
  // The record travels on with every field it came with; only its name changes while it is
  // re-sent, so later "key" listeners still see a key event.
  std::string original = event.name;
  event.name = routed;
  engine_.runtime().dispatch(event);
  event.name = original;
  return true;
}

void Controls::init() {
  if (inited) return;
  const auto& m = eng::display();
  touchCatcher = eng::newRect(nullptr, m.centerX(), m.centerY(), m.actualContentWidth, m.actualContentHeight);
  touchCatcher->isVisible = false;
  touchCatcher->isHitTestable = true;
  touchCatcher->name = "controls_touch_catcher";
  touchCatcher->touch = [this](eng::TouchEvent& ev) { return forwardTouch(ev); };

  contextMenu = ContextMenu::create(nullptr, m.centerX(), m.centerY());

  directionButtons().init();
  actionButtons().init();
  inited = true;
}

// Moves and lifts of a finger whose button lost the touch focus still reach that button; the
// event goes on to whatever lies below.
bool Controls::forwardTouch(eng::TouchEvent& ev) {
  if (ev.phase == "began") return false;
  auto& dir = directionButtons();
  auto& act = actionButtons();
  if (dir.background && dir.background->touch) dir.background->touch(ev);
  if (act.background && act.background->touch) act.background->touch(ev);
  return false;
}

// The selector and the switch are shown through their parent group, unless they sit directly
// on the stage: hiding the stage's root would hide the whole game.
void Controls::setSideGroupVisible(const eng::DisplayPtr& obj, bool visible) {
  if (!obj) return;
  eng::Group* parent = obj->parent();
  auto& stage = engine_.stage();
  if (!parent || parent == stage.root().get() || parent == stage.sceneLayer().get()) {
    obj->isVisible = visible;
  } else {
    parent->isVisible = visible;
  }
}

void Controls::show() {
  if (!inited) {
    eng::log("controls: show before init");
    return;
  }
  auto& input = eng::input();
  auto& act = actionButtons();
  auto& dir = directionButtons();
  act.group->isVisible = true;
  input.releaseFocus(act.background.get());
  dir.group->isVisible = true;
  input.releaseFocus(dir.background.get());
  dir.refresh();
  contextMenu->isVisible = true;
  setSideGroupVisible(sharedData().ASelector, true);
  setSideGroupVisible(sharedData().ASwitch, true);
}

void Controls::hide() {
  if (!inited) {
    eng::log("controls: hide before init");
    return;
  }
  auto& input = eng::input();
  auto& act = actionButtons();
  auto& dir = directionButtons();
  act.group->isVisible = false;
  input.releaseFocus(act.background.get());
  dir.group->isVisible = false;
  input.releaseFocus(dir.background.get());
  contextMenu->isVisible = false;
  setSideGroupVisible(sharedData().ASelector, false);
  setSideGroupVisible(sharedData().ASwitch, false);
}

void Controls::refresh() { directionButtons().refresh(); }

}  // namespace tiptoe
