#pragma once
// Every scene of the game, registered with the scene manager under its name.
#include "scene/SceneManager.h"

namespace tiptoe {

void registerGameScenes(eng::SceneManager& scenes);

}  // namespace tiptoe
