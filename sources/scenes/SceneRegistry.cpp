#include "sources/scenes/SceneRegistry.h"

#include "sources/scenes/Intro.h"
#include "sources/scenes/SceneNames.h"
#include "sources/scenes/Splash.h"
#include "sources/scenes/custom_scene.h"
#include "sources/scenes/firstForest.h"
#include "sources/scenes/foxForest.h"
#include "sources/scenes/gotcha_scene.h"
#include "sources/scenes/menu.h"
#include "sources/scenes/menu2.h"
#include "sources/scenes/settings.h"

namespace tiptoe::scenes {

void registerMenuScenes(eng::SceneManager& manager) {
  manager.registerScene(names::kSplash, [] { return std::make_shared<Splash>(); });
  manager.registerScene(names::kMenu, [] { return customScene().create<menu>(); });
  manager.registerScene(names::kLevelMenu, [] { return customScene().create<menu2>(); });
  manager.registerScene(names::kIntro, [] { return customScene().create<Intro>(); });
  manager.registerScene(names::kSettings, [] { return customScene().create<settings>(); });
  manager.registerScene(names::kFirstForest, [] { return customScene().create<firstForest>(); });
  manager.registerScene(names::kFoxForest, [] { return customScene().create<foxForest>(); });
  manager.registerScene(gotcha_scene::kName, [] { return customScene().create<gotcha_scene>(); });
}

}  // namespace tiptoe::scenes
