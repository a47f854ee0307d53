/*
 * Runs a sliding picture puzzle against a clock. The grid in tiles, indexed row first with one
 * empty cell as the gap, is the truth about the board; each tile's posX and posY repeat its column
 * and row, and moveTile brings the picture there. Shuffling and play both go through processMove,
 * which also starts the clock and detects the solved board. Solving, running out of time and
 * giving up all call disable first and end in report, which lets only one result through.
 */
#include "sources/ui/minigames/SlideGame/SlideGame.h"

#include <cmath>
#include <cstdio>

#include "anim/Tween.h"
#include "core/Log.h"
#include "files/Random.h"
#include "sources/base/customTimer.h"
#include "sources/ui/SpriteButton/Button.h"
#include "sources/ui/minigames/SlideGame/SlideTile.h"

namespace tiptoe {

namespace {

constexpr float kBoardScale = 0.3f;
constexpr float kBoardX = -10, kBoardY = -5;
constexpr float kClockX = 70, kClockY = -145, kClockSize = 16;
constexpr float kGiveUpX = -130, kGiveUpY = -130, kGiveUpScale = 0.25f, kGiveUpRadius = 30;

struct Step {
  int dx, dy;
};

// Rows count downwards, so up is a step of -1. An unknown word leaves step untouched and returns
// false.
bool stepOf(const std::string& direction, Step& step) {
  if (direction == "right") step = {1, 0};
  else if (direction == "left") step = {-1, 0};
  else if (direction == "up") step = {0, -1};
  else if (direction == "down") step = {0, 1};
  else return false;
  return true;
}

}  // namespace

std::shared_ptr<SlideGame> SlideGame::create(int size, int picture) {
  const auto& m = eng::display();
  auto game = eng::make<SlideGame>(nullptr);
  game->name = "SlideGame";
  game->setStyle({.linearFades = true, .removeWhenHidden = true, .hideDelayMs = kReportDelayMs});
  // A board needs at least two cells a side to have anything to slide; smaller sizes become 3.
  game->size = size < 2 ? 3 : size;
  game->tiles.assign(game->size, std::vector<std::shared_ptr<SlideTile>>(game->size));
  if (picture < 1 || picture > 3) picture = eng::random().range(1, 3);
  game->picturePath = std::string(kFolder) + std::to_string(picture) + ".jpg";

  game->makeBackdrop(kBackdropAlpha, false);
  auto board = eng::newImage(game.get(), std::string(kFolder) + "tlo.png");
  board->xScale = board->yScale = kBoardScale;
  board->x = kBoardX;
  board->y = kBoardY;
  eng::TextOptions clock;
  clock.font = kClockFont;
  clock.fontSize = kClockSize;
  game->timer = eng::newText(game.get(), clock);
  game->timer->anchorX = 0;
  game->timer->anchorY = 0;
  game->timer->x = kClockX;
  game->timer->y = kClockY;
  game->showClock();

  game->buildBoard();
  // Shuffling needs the solved board with its gap already built. It uses only legal slides, so the
  // result can always be solved.
  game->shuffle();

  std::weak_ptr<SlideGame> weak = game;
  ButtonOptions giveUp;
  giveUp.radius = kGiveUpRadius;
  giveUp.onClick = [weak](BaseButton&) {
    if (auto g = weak.lock()) g->giveUp();
  };
  game->backButton = SpriteButton::create(game.get(), kGiveUpX, kGiveUpY, kGiveUpPicture, kGiveUpScale, false, giveUp);

  game->alpha = 0;
  game->x = m.centerX();
  game->y = m.centerY();
  game->implement(game);
  return game;
}

// Centres the grid on the panel's x and raises it by kLift. With size 3 the first cell is at -c,
// so the columns stand at -c, 0 and c.
eng::Vec2 SlideGame::getScreenPos(int column, int row) const {
  const float c = cell(), first = -c * static_cast<float>(size - 1) / 2;
  return {first + c * static_cast<float>(column), first - kLift + c * static_cast<float>(row)};
}

void SlideGame::buildBoard() {
  for (int row = 0; row < size; ++row)
    for (int column = 0; column < size; ++column) {
      if (row == size - 1 && column == size - 1) continue;  // the gap
      auto tile = SlideTile::create(*this, picturePath, column, row);
      moveTile(*tile, column, row, false);
      tiles[row][column] = tile;
    }
}

void SlideGame::shuffle() {
  auto& rnd = eng::random();
  const int attempts = size * size * kShuffleRounds;
  for (int i = 0; i < attempts; ++i) {
    auto [gapColumn, gapRow] = getEmptyPlace();
    // Even turns try the gap's row and odd turns its column. The offset of 1 to size - 1 never
    // lands on the gap itself: with size 3 and the gap in column 2, an offset of 1 gives column 0.
    // A direction pointing away from the gap is refused by processMove, so many attempts change
    // nothing.
    if (i % 2 == 0) {
      const int column = (gapColumn + rnd.range(1, size - 1)) % size;
      processMove(column, gapRow, rnd.next() > 0.5 ? "left" : "right", true);
    } else {
      const int row = (gapRow + rnd.range(1, size - 1)) % size;
      processMove(gapColumn, row, rnd.next() > 0.5 ? "up" : "down", true);
    }
  }
}

void SlideGame::moveTile(SlideTile& tile, int column, int row, bool animate) {
  // The cell is recorded at once even when the picture slides, so the board can be judged before
  // the animation ends.
  tile.posX = column;
  tile.posY = row;
  const eng::Vec2 at = getScreenPos(column, row);
  if (!animate) {
    tile.x = at.x;
    tile.y = at.y;
    return;
  }
  tile.slideTo(at.x, at.y, kTileMoveMs);
}

// Pushes the tile and all those between it and the gap one cell along. In a row of 3 with the gap
// in column 2, moving column 0 right shifts tile 1 to column 2, then tile 0 to column 1, leaving
// the gap in column 0. If the walk leaves the board without meeting the gap, nothing moves and the
// result is false.
bool SlideGame::processMove(int column, int row, const std::string& direction, bool shuffling) {
  if (column < 0 || row < 0 || column >= size || row >= size || !tiles[row][column]) return false;
  Step step{};
  if (!stepOf(direction, step)) return false;
  std::vector<std::shared_ptr<SlideTile>> line;
  int c = column, r = row;
  bool open = false;
  while (c >= 0 && r >= 0 && c < size && r < size) {
    if (!tiles[r][c]) {
      open = true;
      break;
    }
    line.push_back(tiles[r][c]);
    c += step.dx;
    r += step.dy;
  }
  if (open) {
    // The tile next to the gap goes first, so every tile steps into a cell already free.
    for (auto it = line.rbegin(); it != line.rend(); ++it) {
      SlideTile& tile = **it;
      const int fromX = tile.posX, fromY = tile.posY;
      tiles[fromY + step.dy][fromX + step.dx] = *it;
      tiles[fromY][fromX] = nullptr;
      moveTile(tile, fromX + step.dx, fromY + step.dy, !shuffling);
    }
    // The clock waits for the player's first real slide; shuffling does not start it.
    if (!shuffling) timerActive = true;
  }
  // Shuffling may pass through the solved order, so it is excluded from the check.
  if (!shuffling && !disabled_ && correct()) {
    disable();
    success();
  }
  return open;
}

// Searches the cell's column and row together for the gap. A tile in column 0 with the gap in
// column 2 of its row gets right; the gap itself, or a cell sharing neither line with it, gets
// none.
std::string SlideGame::getDirToVoid(int column, int row) const {
  if (column < 0 || row < 0 || column >= size || row >= size) return "none";
  for (int i = 0; i < size; ++i) {
    if (!tiles[i][column]) {
      if (i < row) return "up";
      if (i > row) return "down";
    } else if (!tiles[row][i]) {
      if (i < column) return "left";
      if (i > column) return "right";
    }
  }
  return "none";
}

bool SlideGame::correct() const {
  for (const auto& tile : getTileList())
    if (!tile->correct()) return false;
  return true;
}

// Returns column first, the reverse of the index order of tiles, and -1, -1 if no cell is empty.
std::array<int, 2> SlideGame::getEmptyPlace() const {
  for (int row = 0; row < size; ++row)
    for (int column = 0; column < size; ++column)
      if (!tiles[row][column]) return {column, row};
  return {-1, -1};
}

std::vector<std::shared_ptr<SlideTile>> SlideGame::getTileList() const {
  std::vector<std::shared_ptr<SlideTile>> list;
  for (const auto& row : tiles)
    for (const auto& tile : row)
      if (tile) list.push_back(tile);
  return list;
}

std::string SlideGame::clockText(double seconds) {
  // Rounds to the nearest second, so 4.4 shows as 04s and 59.6 as 60s; the last half second
  // already reads 00s.
  const long whole = std::lround(std::max(seconds, 0.0));
  char text[16];
  std::snprintf(text, sizeof text, "%02lds", whole);
  return text;
}

void SlideGame::showClock() { timer->setText(clockText(timeLeft)); }

void SlideGame::update(double seconds) {
  if (disabled_ || removed()) return;
  if (timerActive) {
    timeLeft -= seconds;
    if (timeLeft < 0) {
      timeLeft = 0;
      timerActive = false;
      // The function returns before the usual refresh below, so the clock has to be set to zero
      // here.
      showClock();
      eng::log("SlideGame: time is up");
      disable();
      failure(false);
      return;
    }
  }
  showClock();
}

void SlideGame::disable() {
  // Stops the clock in update and blocks both giving up and a second win; nothing here turns it
  // off again.
  disabled_ = true;
  for (const auto& tile : getTileList()) tile->disableTouches();
}

void SlideGame::giveUp() {
  if (disabled_ || removed()) return;
  timeLeft = 0;
  timerActive = false;
  showClock();
  eng::log("SlideGame: given up");
  disable();
  if (backButton->disable) backButton->disable();
  // Giving up reports at once, while running out of time waits kReportDelayMs like a win.
  failure(true);
}

void SlideGame::success() {
  eng::log("SlideGame: solved");
  std::weak_ptr<SlideGame> weak = std::static_pointer_cast<SlideGame>(shared_from_this());
  trackedTimers()
      .createTimer(kReportDelayMs, [weak] {
        // The timer holds the game weakly and checks removed, so a panel taken away during the
        // delay reports nothing.
        if (auto g = weak.lock(); g && !g->removed()) g->report(true);
      })
      .stopWith(shared_from_this());
}

void SlideGame::failure(bool atOnce) {
  if (atOnce) {
    report(false);
    return;
  }
  std::weak_ptr<SlideGame> weak = std::static_pointer_cast<SlideGame>(shared_from_this());
  trackedTimers()
      .createTimer(kReportDelayMs, [weak] {
        if (auto g = weak.lock(); g && !g->removed()) g->report(false);
      })
      .stopWith(shared_from_this());
}

void SlideGame::report(bool succeeded) {
  if (reported_) return;
  reported_ = true;
  // Hiding or the callback may release the last other reference, so the game holds itself until
  // the callback returns.
  auto keep = shared_from_this();
  hide();
  auto hook = succeeded ? successCallback : failureCallback;
  if (hook) hook(*this);
}

}  // namespace tiptoe
