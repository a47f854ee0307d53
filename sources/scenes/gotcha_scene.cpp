#include "sources/scenes/gotcha_scene.h"

#include <optional>

#include "core/Log.h"
#include "render/Factories.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/other/game_state.h"
#include "sources/characters/Base/Character.h"
#include "sources/sharedData.h"

namespace tiptoe::scenes {

gotcha_scene::~gotcha_scene() { startTimer_.cancel(); }

void gotcha_scene::readParams(const eng::SceneEvent& e) {
  startScene = e.get<StartScene>("startScene");
  scenesToRemove = e.get<std::vector<std::string>>("scenesToRemove");
  resetInv = true;
  auto it = e.params.find("resetInv");
  if (it != e.params.end()) {
    if (auto* b = std::any_cast<bool>(&it->second)) resetInv = *b;
    else if (auto* ob = std::any_cast<std::optional<bool>>(&it->second)) resetInv = ob->value_or(true);
  }
}

void gotcha_scene::parkHero() {
  auto& shared = sharedData();
  if (!shared.gnome) return;
  if (!heroHold || heroHold->removed()) {
    heroHold = eng::newGroup(view);
    heroHold->name = "heroHold";
  }
  if (!shared.gnome->removed()) heroHold->insert(shared.gnome);
  shared.gnomeBack = shared.gnome;
  // The start scene makes a hero of its own.
  shared.gnome.reset();
}

void gotcha_scene::onCreate(eng::SceneEvent&) { parkHero(); }

void gotcha_scene::willShow(eng::SceneEvent& e) {
  readParams(e);
  parkHero();
  auto& manager = eng::composer();
  for (const auto& name : scenesToRemove) {
    if (name == sceneName()) {
      eng::log("gotcha_scene: cannot remove itself while showing; kept");
      continue;
    }
    manager.removeScene(name);
  }
}

void gotcha_scene::didShow(eng::SceneEvent&) {
  startTimer_.cancel();
  const StartScene target = startScene;
  // A plain engine timer: every sender flushes the tracked timers just before coming here.
  startTimer_ = eng::performWithDelay(kStartDelayMs, [target](eng::TimerEvent&) {
    if (target.name.empty()) return;
    eng::SceneOptions go;
    go.params = target.params;
    eng::composer().gotoScene(target.name, go);
  });
  if (resetInv) {
    // The inventory's class clears itself through the story model's interface; without an
    // inventory in the shared record there is nothing to empty.
    if (auto* inv = dynamic_cast<SavedInventory*>(sharedData().inventory.get())) inv->clear();
  }
}

void gotcha_scene::onDestroy(eng::SceneEvent&) { startTimer_.cancel(); }

}  // namespace tiptoe::scenes
