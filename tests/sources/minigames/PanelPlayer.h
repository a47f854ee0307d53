#pragma once
// A player's hands on the lock-picking and sliding-tile panels: synthetic touches at the
// buttons and tiles as they stand on screen, on the fixed-step clock. Shared by the games'
// own tests and their openers'.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Engine.h"
#include "input/Input.h"
#include "sources/ui/SpriteButton/Button.h"
#include "sources/ui/minigames/PickLock/Game.h"
#include "sources/ui/minigames/PickLock/Layout.h"
#include "sources/ui/minigames/PickLock/PinStack.h"
#include "sources/ui/minigames/SlideGame/SlideGame.h"
#include "sources/ui/minigames/SlideGame/SlideTile.h"

namespace panel_test {

inline eng::Vec2 at(const eng::DisplayObject& o) { return o.localToContent({0, 0}); }
inline void ms(double t) { eng::Engine::current().advanceMs(t); }
inline void touch(const char* phase, eng::Vec2 p, int64_t id = 0) { eng::input().injectTouch(phase, id, p.x, p.y); }
inline void tap(eng::Vec2 p, int64_t id = 0) {
  touch("began", p, id);
  eng::Engine::current().step();
  touch("ended", p, id);
  eng::Engine::current().step();
}

// ------------------------------------------------------------------ lock picking
// Holds the up button for `holdMs`, then lets go.
inline void holdUp(tiptoe::picklock::Game& lock, double holdMs) {
  const eng::Vec2 p = at(*lock.upButton);
  touch("began", p, 1);
  ms(holdMs);
  touch("ended", p, 1);
  eng::Engine::current().step();
}
// Raises the current stack until its joint is on the shear line, as the player does: holds
// up until the pins turn white and lets go.
inline void raiseToLine(tiptoe::picklock::Game& lock) {
  const double needMs = lock.currentStack().lift() * 1000 / tiptoe::picklock::kLiftSpeed;
  holdUp(lock, needMs);
}
inline void next(tiptoe::picklock::Game& lock) { tap(at(*lock.nextButton), 2); }
inline void previous(tiptoe::picklock::Game& lock) { tap(at(*lock.prevButton), 2); }
// Every stack raised and locked in turn, from the current one on; the last next opens it.
inline void pickTheLock(tiptoe::picklock::Game& lock) {
  for (int i = 0; i < tiptoe::picklock::kStacks; ++i) {
    raiseToLine(lock);
    next(lock);
  }
}

// ------------------------------------------------------------------ sliding tiles
inline eng::Vec2 cellAt(const tiptoe::SlideGame& game, int column, int row) {
  return game.localToContent(game.getScreenPos(column, row));
}
inline void tapCell(const tiptoe::SlideGame& game, int column, int row) { tap(cellAt(game, column, row), 3); }
// A swipe from the cell's centre a cell's width toward `direction`.
inline void swipeCell(const tiptoe::SlideGame& game, int column, int row, const std::string& direction) {
  eng::Vec2 from = cellAt(game, column, row), to = from;
  const float d = game.cell() * 0.9f;
  if (direction == "left") to.x -= d;
  if (direction == "right") to.x += d;
  if (direction == "up") to.y -= d;
  if (direction == "down") to.y += d;
  touch("began", from, 4);
  eng::Engine::current().step();
  touch("moved", to, 4);
  eng::Engine::current().step();
  touch("ended", to, 4);
  eng::Engine::current().step();
}

// The board as tile numbers by cell (row by row): home cell index + 1, 0 for the gap.
inline std::vector<int> boardOf(const tiptoe::SlideGame& game) {
  std::vector<int> b;
  for (int r = 0; r < game.size; ++r)
    for (int c = 0; c < game.size; ++c) {
      const auto& t = game.tiles[r][c];
      b.push_back(t ? t->correctY * game.size + t->correctX + 1 : 0);
    }
  return b;
}

// The shortest list of cells to tap (each next to the gap) that solves the board.
inline std::vector<std::array<int, 2>> solution(const tiptoe::SlideGame& game) {
  const int n = game.size;
  auto key = [](const std::vector<int>& b) {
    uint64_t k = 0;
    for (int v : b) k = k * 16 + static_cast<uint64_t>(v);
    return k;
  };
  std::vector<int> goal;
  for (int i = 1; i < n * n; ++i) goal.push_back(i);
  goal.push_back(0);
  const std::vector<int> start = boardOf(game);
  // from each state: the state it was reached from and the cell tapped
  std::unordered_map<uint64_t, std::pair<uint64_t, int>> seen;
  std::deque<std::vector<int>> queue{start};
  seen[key(start)] = {key(start), -1};
  const uint64_t goalKey = key(goal);
  while (!queue.empty() && !seen.count(goalKey)) {
    std::vector<int> b = queue.front();
    queue.pop_front();
    int gap = 0;
    while (b[gap] != 0) ++gap;
    const int gc = gap % n, gr = gap / n;
    const int moves[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (auto& m : moves) {
      const int c = gc + m[0], r = gr + m[1];
      if (c < 0 || r < 0 || c >= n || r >= n) continue;
      std::vector<int> nb = b;
      std::swap(nb[gap], nb[r * n + c]);
      const uint64_t k = key(nb);
      if (seen.count(k)) continue;
      seen[k] = {key(b), r * n + c};
      queue.push_back(nb);
    }
  }
  std::vector<std::array<int, 2>> taps;
  for (uint64_t k = goalKey; seen.count(k) && seen[k].second >= 0; k = seen[k].first)
    taps.insert(taps.begin(), {seen[k].second % n, seen[k].second / n});
  return taps;
}

// Taps the solution out, a tile's slide apart.
inline void solveByTaps(const tiptoe::SlideGame& game) {
  for (auto [c, r] : solution(game)) {
    tapCell(game, c, r);
    ms(tiptoe::SlideGame::kTileMoveMs + 20);
  }
}

}  // namespace panel_test
