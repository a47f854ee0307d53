#pragma once
// Registers the splash, the menus, the intro and the settings with the scene manager.
#include "scene/SceneManager.h"

namespace tiptoe::scenes {

void registerMenuScenes(eng::SceneManager& manager);

}  // namespace tiptoe::scenes
