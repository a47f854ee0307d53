#pragma once
// The entry parameters of the restart scene: params["startScene"] is a StartScene,
// params["scenesToRemove"] a std::vector<std::string>, params["resetInv"] an optional bool.
#include <string>
#include <vector>

#include "scene/SceneManager.h"
#include "sources/scenes/SceneNames.h"

namespace tiptoe {

inline constexpr const char* kRestartScene = scenes::names::kRestart;
inline constexpr const char* kLevelMenuScene = scenes::names::kLevelMenu;

struct StartScene {
  std::string name;
  eng::Params params;
};

// {position = "left"}: the hero walks in from the left.
inline eng::Params enterFromLeft() { return eng::Params{{"position", std::string("left")}}; }

inline eng::Params restartParams(const std::string& startScene, const std::vector<std::string>& scenesToRemove) {
  eng::Params p;
  p["startScene"] = StartScene{startScene, enterFromLeft()};
  p["scenesToRemove"] = scenesToRemove;
  return p;
}

}  // namespace tiptoe
