/*
 * Registers the scenes by passing the manager on to scenes::registerMenuScenes().
 */
#include "sources/AppDelegate/SceneList.h"

#include "sources/scenes/SceneRegistry.h"

namespace tiptoe {

void registerGameScenes(eng::SceneManager& scenes) {
  scenes::registerMenuScenes(scenes);
}

}  // namespace tiptoe
