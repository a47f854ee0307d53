#pragma once
// Developer setting: a scene the level menu jumps to straight away. Empty in this build, so the
// level menu behaves normally.
#include <optional>
#include <string>

#include "scene/SceneManager.h"

namespace tiptoe {

struct SceneConfig {
  struct StartScene {
    std::string path;
    eng::Params params;  // flag "showInterface": on-screen controls and inventory
  };
  std::optional<StartScene> startScene;
};

}  // namespace tiptoe
