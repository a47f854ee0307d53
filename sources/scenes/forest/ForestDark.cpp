/*
 * Keeps one yes-or-no fact in the flags of the level that owns scene2. Without that level, reading
 * gives false and writing does nothing.
 */
#include "sources/scenes/forest/ForestDark.h"

#include "sources/other/game_state.h"
#include "sources/other/level.h"
#include "sources/scenes/SceneNames.h"
#include "sources/scenes/scene2.h"

namespace tiptoe {

namespace {
level* duskLevel() { return gameState().getLevelForScene(scenes::names::kScene2); }
}  // namespace

bool forestIsDark() {
  level* l = duskLevel();
  if (!l) return false;
  // Looked up with find() so that asking never adds the flag; an absent flag means not dark.
  auto it = l->flags.find(scenes::scene2::kDarkFlag);
  return it != l->flags.end() && it->second;
}

void setForestDark(bool dark) {
  if (level* l = duskLevel()) l->flags[scenes::scene2::kDarkFlag] = dark;
}

}  // namespace tiptoe
