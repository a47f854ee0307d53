/*
 * Forwards to the scene table, which decides what gets registered.
 */
#include "sources/scenes/SceneRegistry.h"

#include "sources/scenes/SceneTable.h"

namespace tiptoe::scenes {

void registerMenuScenes(eng::SceneManager& manager) { registerScenes(manager); }

}  // namespace tiptoe::scenes
