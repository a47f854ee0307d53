/*
 * Turns the stored level records into a grid of tiles and starts a fresh run when one is clicked.
 * The scene table says which scene a tile leads to and whether it is offered; tileStates joins
 * that with the records, and onCreate builds one widget from each state. didShow then drops the
 * tiles into place and enables touch on each as it lands. didHide removes the scene, so the tile
 * states are not refreshed in place but worked out again when the menu is next created.
 */
#include "sources/scenes/menu2.h"

#include "anim/Tween.h"
#include "core/Log.h"
#include "files/Random.h"
#include "sources/effects/easing/jumping.h"
#include "sources/other/GameManager.h"
#include "sources/other/game_state.h"
#include "sources/scenes/MenuCommon.h"
#include "sources/scenes/SceneNames.h"
#include "sources/scenes/SceneTable.h"
#include "sources/characters/Base/Character.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/sharedData.h"
#include "sources/ui/AnimalSelector/AnimalSelector.h"
#include "sources/ui/AnimalSwitch/Switch.h"
#include "sources/ui/NoiseMeter/Meter.h"
#include "sources/controls/controls.h"
#include "sources/ui/crafting/Crafting.h"
#include "sources/ui/ButtonContainer/Container.h"
#include "sources/ui/SpriteButton/Button.h"
#include "sources/ui/menu/LevelWidget/LevelWidget.h"

namespace tiptoe::scenes {

namespace {
// Tile n - 1: the row of the scene that tile n starts.
std::array<const SceneRow*, menu2::kTiles> tileRows() {
  // Starts with all entries null, so a tile without a row stays null and both readers below test
  // for it. If two rows claim the same tile, the later one in the table wins.
  std::array<const SceneRow*, menu2::kTiles> rows{};
  for (const auto& row : sceneTable())
    if (row.menuTile >= 1 && row.menuTile <= menu2::kTiles) rows[static_cast<size_t>(row.menuTile - 1)] = &row;
  return rows;
}
}  // namespace

const std::array<const char*, menu2::kTiles>& menu2::levelScenes() {
  // Built on the first call and kept for the rest of the program, so later changes to the scene
  // table would not show here.
  static const std::array<const char*, kTiles> s = [] {
    std::array<const char*, kTiles> names{};
    auto rows = tileRows();
    for (size_t i = 0; i < rows.size(); ++i) names[i] = rows[i] ? rows[i]->name : "";
    return names;
  }();
  return s;
}

const std::array<bool, menu2::kTiles>& menu2::levelAvailable() {
  static const std::array<bool, kTiles> a = [] {
    std::array<bool, kTiles> open{};
    auto rows = tileRows();
    for (size_t i = 0; i < rows.size(); ++i) open[i] = rows[i] && rows[i]->tileOpen;
    return open;
  }();
  return a;
}

std::vector<TileState> menu2::tileStates(const GameManager& progress) {
  std::vector<TileState> out;
  // Carries the lock from one tile to the next: true for tile 1, then whether the previous record
  // is finished. With all tiles offered, 1 and 2 finished and 3 not, tiles 1 to 3 are open and 4
  // onward are locked unless their own predecessor is finished.
  bool mayFollow = true;
  for (int n = 1; n <= kTiles; ++n) {
    TileState t;
    t.id = n;
    t.available = levelAvailable()[static_cast<size_t>(n - 1)];
    // The progress may hold fewer than kTiles records. A tile past the end gets no stars and does
    // not open the one after it.
    const Level* record = n <= static_cast<int>(progress.levels.size()) ? &progress.levels[static_cast<size_t>(n - 1)] : nullptr;
    if (record && t.available) {
      t.stars = std::clamp(record->points, 0, Level::kMaxPoints);
      t.finished = record->finished;
    }
    if (!t.available) mayFollow = false;
    t.locked = !mayFollow;
    // Must follow the lock above, since it speaks for the next tile. It reads the record and not
    // t.finished, which stays false on a tile that is not offered: a finished record there still
    // opens the next offered tile.
    mayFollow = record && record->finished;
    out.push_back(t);
  }
  return out;
}

bool menu2::startLevel(int n) {
  if (n < 1 || n > kTiles) return false;
  // The array holds C strings, so this reference binds to a temporary std::string that lives until
  // the function returns.
  const std::string& first = levelScenes()[static_cast<size_t>(n - 1)];
  eng::Params params{{"position", std::string("left")}};
  // A level whose first scene is not in the game leaves the menu as it is: the scene manager
  // logs it, and no run starts (no controls or pocket bar over the menu).
  if (!eng::composer().hasFactory(first) && !eng::composer().getScene(first))
    return eng::composer().gotoScene(first, {.params = params});
  // The run state is reset and the controls and crafting are set up before the scene change, so
  // the level's first scene finds them ready.
  gameState().newGame();
  controls().init();
  controls().show();
  crafting().init();
  setShown(sharedData().inventory, true);
  sharedData().createNewRateContext();
  return eng::composer().gotoScene(first, {.params = params});
}

void menu2::onCreate(eng::SceneEvent&) {
  const auto& m = eng::display();
  const float cx = m.centerX(), cy = m.centerY();
  const ScreenEdges edge = screenEdges();
  addCoverBackgrounds(view, bg1, bg2);
  buttons = ButtonContainer::create();

  // Stands in when there is no game manager yet, so the menu can still be built.
  static const GameManager fresh;
  auto& gm = sharedData().gameManager;
  std::string open, stars;
  for (const TileState& t : tileStates(gm ? *gm : fresh)) {
    if (!t.locked) open += " " + std::to_string(t.id);
    stars += " " + std::to_string(t.stars);
    LevelWidgetOptions o;
    o.label = t.id;
    o.starCount = t.stars;
    o.locked = t.locked;
    // Five tiles to a row, 65 apart across and 60 down. Tile 8 gives column 7 % 5 = 2 and row 7 /
    // 5 = 1, so it is created at cx + 5, cy - 20; the drop in didShow later adds 20 to y.
    const int col = (t.id - 1) % 5, row = (t.id - 1) / 5;
    auto tile = LevelWidget::create(view, cx - 125 + col * 65.0f, cy - 80 + row * 60.0f, o);
    tile->name = "tile" + std::to_string(t.id);
    if (!t.available) tile->alpha = 0.85f;
    // Copied into the handler by value, because the click comes long after this loop has ended.
    const int n = t.id;
    tile->onClick = [n](BaseButton&) { startLevel(n); };
    tiles.push_back(tile);
    buttons->addButton(tile);
  }

  eng::log("level menu open tiles:" + open);
  eng::log("level menu stars:" + stars);
  // What the progress holds, also for the tiles this edition keeps locked (the finale writes
  // levels 14 and 15), with "+" for a finished level.
  std::string stored;
  for (const Level& record : (gm ? *gm : fresh).levels)
    stored += " " + std::to_string(record.points) + (record.finished ? "+" : "");
  eng::log("level menu saved stars:" + stored);

  backArrow = SpriteButton::create(view, edge.left + 30, edge.bottom - 30, "images/UI/menu2/strzalka.png", 0.4f);
  backArrow->onClick = [this](BaseButton&) {
    // Set before the scene change because didHide reads it to decide about the back button.
    toMenu = true;
    eng::composer().gotoScene(names::kMenu);
  };
  buttons->addButton(backArrow);

  crafting().init();
  controls().init();
  controls().hide();
  setShown(sharedData().inventory, false);
  setShown(sharedData().ASelector, false);
}

void menu2::willShow(eng::SceneEvent&) {
  setShown(sharedData().backButton, false);
  showBackground(bg1, bg2);
}

void menu2::didShow(eng::SceneEvent&) {
  playMenuMusic();
  controls().hide();
  crafting().hide();
  if (auto* meter = NoiseMeter::fromShared()) {
    meter->reset();
    meter->hide();
  }
  sharedData().gnome.reset();
  eng::composer().removeHidden();
  // Each tile falls 20 units from where it stands after its own random delay, so they land
  // unevenly, the last no later than 600 + 400 = 1000 after the start. The move is relative:
  // running it twice on the same tiles would leave them 20 too low.
  for (auto& tile : tiles) {
    eng::TweenOptions drop;
    drop.time = 400;
    drop.delay = eng::random().range(200, 600);
    drop.delta = true;
    drop.easing = &easing::jumping;
    drop.set(eng::TweenProp::y, 20);
    // A weak pointer, so a pending drop does not keep a tile alive after the menu is gone.
    std::weak_ptr<LevelWidget> weak = tile;
    drop.onComplete = [weak](const eng::DisplayPtr&) {
      if (auto t = weak.lock()) t->touchEnabled = true;
    };
    eng::transition().to(tile, drop);
  }
}

void menu2::didHide(eng::SceneEvent&) {
  // Undoes the hiding in willShow when a level follows; on the way to the main menu the button
  // stays hidden.
  if (!toMenu) setShown(sharedData().backButton, true);
  eng::composer().removeScene(sceneName());
}

void menu2::onDestroy(eng::SceneEvent&) { buttons.reset(); }

}  // namespace tiptoe::scenes
