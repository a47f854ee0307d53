// The sliding-tile puzzle driven by taps and swipes on its tiles: the moves, the clock that
// starts with the first shifting move, a win, a time-out at 60 s and giving up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PanelPlayer.h"
#include "fixtures/EngineFixture.h"
#include "render/Factories.h"
#include "sources/ui/NewDialog/Hero.h"
#include "tests/sources/minigames/HeldHero.h"

using namespace tiptoe;
using namespace panel_test;

namespace {

class Slide : public game_test::EngineFixture {
 protected:
  Slide() : EngineFixture("slide") {}

  std::shared_ptr<SlideGame> open() {
    auto game = SlideGame::create();
    game->holdHero(hero);
    game->successCallback = [this](MiniGame&) { reports.push_back("success"); };
    game->failureCallback = [this](MiniGame&) { reports.push_back("failure"); };
    EXPECT_TRUE(game->show());
    ms(400);
    return game;
  }
  // Puts the gap at (column, row) by moves of the shuffle (no clock, no test for solved).
  static void gapTo(SlideGame& game, int column, int row) {
    auto [gc, gr] = game.getEmptyPlace();
    if (gc != column) game.processMove(column, gr, column < gc ? "right" : "left", true);
    if (gr != row) game.processMove(column, row, row < gr ? "down" : "up", true);
    ASSERT_EQ(game.getEmptyPlace(), (std::array<int, 2>{column, row}));
  }

  std::shared_ptr<HeldHero> hero = std::make_shared<HeldHero>();
  std::vector<std::string> reports;
};

}  // namespace

TEST_F(Slide, ANewGameIsShuffledInvisibleAndItsClockStandsAtSixty) {
  auto game = SlideGame::create();
  EXPECT_EQ(game->size, 3);
  EXPECT_FLOAT_EQ(game->alpha, 0);
  EXPECT_FALSE(game->touchable()) << "invisible, it takes no touches";
  EXPECT_EQ(game->getTileList().size(), 8u);
  EXPECT_FALSE(game->correct());
  ms(2000);
  EXPECT_EQ(game->timer->text(), "60s");
  EXPECT_FALSE(game->timerActive);
}

TEST_F(Slide, TheClockReadsWholeSecondsWithTwoDigits) {
  struct Case {
    double seconds;
    const char* text;
  } cases[] = {{60, "60s"}, {10, "10s"}, {9.5, "10s"}, {9.4, "09s"}, {0.4, "00s"}, {0, "00s"}};
  for (const Case& c : cases) EXPECT_EQ(SlideGame::clockText(c.seconds), c.text) << c.seconds;
}

TEST_F(Slide, SolvedByTapsItReportsSuccessHalfASecondLaterAndGoes) {
  auto game = open();
  std::weak_ptr<SlideGame> weak = game;
  const auto taps = solution(*game);
  ASSERT_FALSE(taps.empty());
  for (size_t i = 0; i + 1 < taps.size(); ++i) {
    tapCell(*game, taps[i][0], taps[i][1]);
    ms(170);
  }
  EXPECT_TRUE(game->timerActive) << "the first shifting move started the clock";
  EXPECT_TRUE(reports.empty());
  tapCell(*game, taps.back()[0], taps.back()[1]);
  EXPECT_TRUE(game->correct());
  EXPECT_TRUE(game->disabled());
  const std::string frozen = game->timer->text();
  tap(at(*game->backButton));  // the give-up button is still there, but the game is over
  ms(400);
  EXPECT_TRUE(reports.empty()) << "500 ms after the solving move";
  ms(150);
  EXPECT_EQ(reports, std::vector<std::string>{"success"});
  EXPECT_EQ(hero->calls, (std::vector<std::string>{"doSthFE", "stopDoinSth", "stop"}));
  EXPECT_EQ(game->timer->text(), frozen) << "the clock froze";
  ms(400);
  EXPECT_FALSE(game->removed()) << "the view waits 500 ms before it fades";
  game.reset();
  ms(500);
  EXPECT_TRUE(weak.expired() || weak.lock()->removed());
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Slide, TheClockRunsOutSixtySecondsAfterTheFirstMoveAndFailureFollows) {
  auto game = open();
  ms(3000);
  EXPECT_EQ(game->timer->text(), "60s") << "no move yet";
  auto [gc, gr] = game->getEmptyPlace();
  tapCell(*game, gc == 0 ? 1 : gc - 1, gr);  // the tile beside the gap
  ASSERT_TRUE(game->timerActive);
  ms(50'000);
  EXPECT_EQ(game->timer->text(), "10s");
  ms(9'900);
  EXPECT_TRUE(reports.empty());
  ms(200);
  EXPECT_EQ(game->timer->text(), "00s");
  EXPECT_TRUE(game->disabled());
  const auto board = boardOf(*game);
  auto [gc2, gr2] = game->getEmptyPlace();
  tapCell(*game, gc2 == 0 ? 1 : gc2 - 1, gr2);
  EXPECT_EQ(boardOf(*game), board) << "tiles take no touches after the end";
  ms(300);
  EXPECT_TRUE(reports.empty());
  ms(300);
  EXPECT_EQ(reports, std::vector<std::string>{"failure"});
  ms(2000);
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_TRUE(game->removed());
}

TEST_F(Slide, GivingUpReportsFailureAtOnceAndTheViewFadesHalfASecondLater) {
  auto game = open();
  tap(at(*game->backButton));
  EXPECT_EQ(reports, std::vector<std::string>{"failure"});
  EXPECT_EQ(game->timer->text(), "00s");
  EXPECT_EQ(hero->calls, (std::vector<std::string>{"doSthFE", "stopDoinSth", "stop"}));
  ms(400);
  EXPECT_FLOAT_EQ(game->alpha, 1);
  ms(500);
  EXPECT_TRUE(game->removed());
  EXPECT_EQ(reports.size(), 1u);
}

// Taps: on a tile in the gap's row or column, the line up to the gap slides; elsewhere
// nothing moves and the clock does not start.
TEST_F(Slide, ATapSlidesTheLineBetweenTheTileAndTheGap) {
  struct Case {
    const char* what;
    std::array<int, 2> gap, tapped;
    std::vector<std::array<int, 2>> shifted;  // cells whose tiles move, with the gap ending at `tapped`
  } cases[] = {
      {"beside the gap", {2, 2}, {1, 2}, {{1, 2}}},
      {"two cells along the row", {0, 1}, {2, 1}, {{1, 1}, {2, 1}}},
      {"two cells up the column", {1, 2}, {1, 0}, {{1, 0}, {1, 1}}},
      {"neither row nor column", {0, 0}, {2, 2}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto game = open();
    gapTo(*game, c.gap[0], c.gap[1]);
    const auto before = game->tiles;
    tapCell(*game, c.tapped[0], c.tapped[1]);
    ms(200);
    if (c.shifted.empty()) {
      EXPECT_EQ(game->tiles, before);
      EXPECT_FALSE(game->timerActive);
    } else {
      EXPECT_EQ(game->getEmptyPlace(), c.tapped);
      EXPECT_TRUE(game->timerActive);
      // each tile of the line is one cell nearer where the gap was
      const int dx = (c.gap[0] > c.tapped[0]) - (c.gap[0] < c.tapped[0]);
      const int dy = (c.gap[1] > c.tapped[1]) - (c.gap[1] < c.tapped[1]);
      for (auto [col, row] : c.shifted) {
        const auto& tile = before[row][col];
        EXPECT_EQ(tile->posX, col + dx);
        EXPECT_EQ(tile->posY, row + dy);
        eng::Vec2 cell = game->getScreenPos(tile->posX, tile->posY);
        EXPECT_NEAR(tile->x, cell.x, 1e-3);
        EXPECT_NEAR(tile->y, cell.y, 1e-3);
      }
    }
    game->removeSelf();
  }
}

TEST_F(Slide, ASwipeMovesTheTileItsWayOnlyAndIsNoTap) {
  auto game = open();
  gapTo(*game, 2, 0);
  auto board = game->tiles;
  swipeCell(*game, 1, 0, "left");  // toward the board's edge: shut
  EXPECT_EQ(game->tiles, board);
  EXPECT_FALSE(game->timerActive) << "a blocked swipe leaves the clock stopped";
  swipeCell(*game, 1, 0, "down");  // away from the gap: shut too
  EXPECT_EQ(game->tiles, board);

  auto tile = board[0][1];
  swipeCell(*game, 1, 0, "right");  // the finger ends over the moved tile
  ms(200);
  EXPECT_EQ(tile->posX, 2) << "moved once, not back by a tap";
  EXPECT_EQ(game->getEmptyPlace(), (std::array<int, 2>{1, 0}));
  EXPECT_TRUE(game->timerActive);
}

TEST_F(Slide, ABoardThatStandsSolvedReportsSuccessOnAnyPlayerMove) {
  auto game = open();
  // Put it in order with moves of the shuffle, which do not test for solved.
  for (auto [c, r] : solution(*game)) game->processMove(c, r, game->getDirToVoid(c, r), true);
  ASSERT_TRUE(game->correct());
  ASSERT_TRUE(reports.empty());
  swipeCell(*game, 0, 0, "left");
  ms(600);
  EXPECT_EQ(reports, std::vector<std::string>{"success"});
}

TEST_F(Slide, OutsideTheBoardThereIsNoWayToTheGap) {
  auto game = open();
  EXPECT_EQ(game->getDirToVoid(-1, 0), "none");
  EXPECT_EQ(game->getDirToVoid(0, 3), "none");
  EXPECT_FALSE(game->processMove(3, 0, "left"));
  EXPECT_FALSE(game->processMove(0, 0, "sideways"));
}

TEST_F(Slide, AGameRemovedByItsOpenerStopsItsClockAndReportsNothing) {
  auto game = open();
  auto [gc, gr] = game->getEmptyPlace();
  tapCell(*game, gc == 0 ? 1 : gc - 1, gr);
  ASSERT_TRUE(game->timerActive);
  game->removeSelf();
  ms(61'000);
  EXPECT_TRUE(reports.empty());
}
