/*
 * Holds the scene rows and answers questions about them by name. The rows are built once, on the
 * first call of sceneTable, and every lookup goes through findScene, a walk from the top that
 * compares whole names. The policy questions turn a row, or its absence, into a yes or no, so
 * their callers need not handle a missing row. Registration walks the same rows.
 */
#include "sources/scenes/SceneTable.h"

#include "sources/scenes/Demo.h"
#include "sources/scenes/EndScene.h"
#include "sources/scenes/Intro.h"
#include "sources/scenes/SceneNames.h"
#include "sources/scenes/Splash.h"
#include "sources/scenes/custom_scene.h"
#include "sources/scenes/firstForest.h"
#include "sources/scenes/foxForest.h"
#include "sources/scenes/gotcha_scene.h"
#include "sources/scenes/menu.h"
#include "sources/scenes/menu2.h"
#include "sources/scenes/paralax_scene.h"
#include "sources/scenes/scene1.h"
#include "sources/scenes/scene2.h"
#include "sources/scenes/scene3.h"
#include "sources/scenes/scene4.h"
#include "sources/scenes/scene5.h"
#include "sources/scenes/scene23.h"
#include "sources/scenes/scene24.h"
#include "sources/scenes/settings.h"

namespace tiptoe::scenes {

namespace {

// customScene is asked when a scene is made, not when the table is built, so building the table
// creates no scene.
template <class T>
eng::SceneFactory base() {
  return [] { return customScene().create<T>(); };
}

constexpr PausePolicy kNone = PausePolicy::None, kPanel = PausePolicy::PanelOnly, kPlay = PausePolicy::Play;

// The columns fill SceneRow by position, in the order of its members. The row of kScene4 reads:
// story level 3, tile 3, tile open, noise alarm on. Level and tile are both ints, so swapping them
// would still compile.
std::vector<SceneRow> makeTable() {
  // Story levels list their scenes in play order: the last one of a level is its exit scene.
  return {
      // name                              factory           story tile open  noise  pause
      {names::kSplash, [] { return std::make_shared<Splash>(); }, 0, 0, false, false, kPanel},
      {names::kMenu, base<menu>(), 0, 0, false, false, kNone},
      {names::kLevelMenu, base<menu2>(), 0, 0, false, false, kNone},
      {names::kIntro, base<Intro>(), 0, 0, false, false, kPanel},
      {names::kSettings, base<settings>(), 0, 0, false, false, kNone},
      {names::kRestart, base<gotcha_scene>(), 0, 0, false, false, kNone},

      {names::kFirstForest, base<firstForest>(), 0, 1, true, false, kPlay},
      {names::kFoxForest, base<foxForest>(), 0, 0, false, false, kPlay},
      {names::kScene1, base<scene1>(), 1, 0, false, false, kPlay},
      {names::kParalaxScene, base<paralax_scene>(), 0, 0, false, false, kPlay},
      {names::kScene2, base<scene2>(), 2, 2, true, false, kPlay},
      {names::kScene3, base<scene3>(), 2, 0, false, false, kPlay},
      {names::kScene4, base<scene4>(), 3, 3, true, true, kPlay},
      {names::kScene5, base<scene5>(), 4, 4, true, true, kPlay},
      {names::kDemo, base<Demo>(), 0, 5, true, false, kPlay},
      {"sources/scenes/scene7", {}, 5, 0, false, false, kPlay},
      {"sources/scenes/scene6", {}, 6, 0, false, true, kPlay},
      {"sources/scenes/kitchen_scene", {}, 7, 6, false, true, kPlay},
      {"sources/scenes/backyard_scene", {}, 7, 0, false, true, kPlay},
      {"sources/scenes/scene11", {}, 8, 0, false, true, kPlay},
      {"sources/scenes/scene10", {}, 8, 7, false, true, kPlay},
      {"sources/scenes/scene12", {}, 0, 0, false, true, kPlay},
      {"sources/scenes/scene13", {}, 0, 8, false, true, kPlay},
      {"sources/scenes/scene14", {}, 0, 9, false, true, kPlay},
      {"sources/scenes/scene15", {}, 0, 0, false, true, kPlay},
      {"sources/scenes/scene16", {}, 9, 10, false, true, kPlay},
      {"sources/scenes/scene18", {}, 0, 11, false, true, kPlay},
      {"sources/scenes/scene19", {}, 0, 0, false, true, kPlay},
      {"sources/scenes/scene21", {}, 0, 12, false, true, kPlay},
      {"sources/scenes/scene22", {}, 0, 13, false, false, kPlay},
      {names::kScene23, base<scene23>(), 0, 0, false, false, kPlay},
      {names::kScene24, base<scene24>(), 0, 14, false, false, kPlay},
      {names::kEndScene, base<EndScene>(), 0, 15, false, false, kPlay},
  };
}

}  // namespace

const std::vector<SceneRow>& sceneTable() {
  // Built on first use, so other static initialisers may call this too. The vector is const, which
  // keeps the row pointers handed out by findScene valid.
  static const std::vector<SceneRow> table = makeTable();
  return table;
}

const SceneRow* findScene(std::string_view name) {
  // The first match wins, so a second row with the same name would stay hidden behind it.
  for (const auto& row : sceneTable())
    if (name == row.name) return &row;
  return nullptr;
}

bool pausesOnReturn(std::string_view name) {
  const SceneRow* row = findScene(name);
  // True for PanelOnly as well as Play: kIntro gives true, kMenu false.
  return !row || row->pause != PausePolicy::None;
}

bool showsPauseButton(std::string_view name) {
  const SceneRow* row = findScene(name);
  // Stricter than pausesOnReturn: kIntro gives false here, as PanelOnly has no button.
  return !row || row->pause == PausePolicy::Play;
}

bool hasNoiseAlarm(std::string_view name) {
  const SceneRow* row = findScene(name);
  // Here an unknown name gives false, unlike in the two pause questions.
  return row && row->noiseAlarm;
}

void registerScenes(eng::SceneManager& manager) {
  // An empty factory tests false, so scene7 can be found by name but is not handed to the manager.
  for (const auto& row : sceneTable())
    if (row.factory) manager.registerScene(row.name, row.factory);
}

}  // namespace tiptoe::scenes
