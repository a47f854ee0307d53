#pragma once
// Registers every scene of the scene table that this build makes (the splash, the menus, the
// intro, the settings and the restart scene).
#include "scene/SceneManager.h"

namespace tiptoe::scenes {

void registerMenuScenes(eng::SceneManager& manager);

}  // namespace tiptoe::scenes
