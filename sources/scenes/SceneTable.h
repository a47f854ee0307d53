#pragma once
// Every scene of the game, one row each: its name, how it is made, the story level it belongs
// to, its level-menu tile, whether it has the noise alarm, and how the game pauses in it. The
// scene registration, the noise meter, the no-pause list, the HUD pause button, the level menu
// and the story model all read these rows, so a scene's facts are written down once.
//
// Scenes whose script is not part of the build yet have no factory: they are known by name
// (the story, the menu and the noise meter count them) but not registered.
#include <string>
#include <string_view>
#include <vector>

#include "scene/SceneManager.h"

namespace tiptoe::scenes {

enum class PausePolicy {
  None,       // menus, settings and the restart scene: no pause panel on return, no HUD button
  PanelOnly,  // splash and intro: the pause panel opens on return, but no HUD pause button
  Play,       // level scenes: both
};

struct SceneRow {
  const char* name;            // the module path under sources/scenes, as the manager knows it
  eng::SceneFactory factory;   // empty: not part of this build
  int storyLevel = 0;          // 1..9, in play order within a level; 0: none
  int menuTile = 0;            // 1..15: the level-menu tile that starts here; 0: none
  bool tileOpen = false;       // the tile can be played in this edition
  bool noiseAlarm = false;     // a sneaking scene: the noise meter shows here
  PausePolicy pause = PausePolicy::Play;
};

const std::vector<SceneRow>& sceneTable();
// The row of that name, or null.
const SceneRow* findScene(std::string_view name);

// Unknown names count as level scenes.
bool pausesOnReturn(std::string_view name);
bool showsPauseButton(std::string_view name);
bool hasNoiseAlarm(std::string_view name);

// Registers every row that has a factory.
void registerScenes(eng::SceneManager& manager);

}  // namespace tiptoe::scenes
