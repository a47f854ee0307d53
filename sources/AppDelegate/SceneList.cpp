#include "sources/AppDelegate/SceneList.h"

#include "sources/scenes/Splash.h"

namespace tiptoe {

void registerGameScenes(eng::SceneManager& scenes) {
  scenes.registerScene("sources/scenes/Splash", [] { return std::make_shared<scenes::Splash>(); });
}

}  // namespace tiptoe
