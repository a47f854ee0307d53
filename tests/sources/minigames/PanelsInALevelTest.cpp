// The lock-picking and sliding-tile panels over a running level: their delays and the
// puzzle's clock stand still while the pause panel's "pause" is in force.
#include <gtest/gtest.h>

#include "PanelPlayer.h"
#include "core/Engine.h"
#include "sources/play/PlayFixture.h"
#include "sources/ui/minigames/PickLock/Layout.h"

using namespace tiptoe;
using namespace panel_test;

namespace {

// Supplies the running level in which "pause" and "resume" are dispatched. Each test stops partway
// through a delay, waits far longer than the delay has left, then resumes and checks that only the
// remainder was still to run.
struct PanelsInALevel : play_test::PlayFixture {};

}  // namespace

TEST_F(PanelsInALevel, TheLockWaitsToOpenWhileTheGameIsPaused) {
  const auto& m = eng::display();
  auto lock = picklock::Game::create(nullptr, m.centerX(), m.centerY());
  int opened = 0;
  lock->openCallback = [&](MiniGame&) { ++opened; };
  ASSERT_TRUE(lock->show());
  ms(400);
  pickTheLock(*lock);
  ASSERT_TRUE(lock->isOpen);
  ms(200);
  eng::runtime().dispatch("pause");
  ms(3000);
  EXPECT_EQ(opened, 0);
  EXPECT_FLOAT_EQ(lock->bolt->x, picklock::kBoltX);
  eng::runtime().dispatch("resume");
  // With the 200 ms before the pause this makes up the 500 ms delay, but the bolt has yet to
  // slide; the 800 ms below cover that.
  ms(300);
  EXPECT_EQ(opened, 0) << "the rest of the delay";
  ms(800);
  EXPECT_EQ(opened, 1);
}

TEST_F(PanelsInALevel, ThePuzzlesClockAndItsReportStandStillWhileTheGameIsPaused) {
  auto game = SlideGame::create();
  int successes = 0;
  game->successCallback = [&](MiniGame&) { ++successes; };
  ASSERT_TRUE(game->show());
  ms(400);
  auto [gc, gr] = game->getEmptyPlace();
  tapCell(*game, gc == 0 ? 1 : gc - 1, gr);
  ms(1000);
  eng::runtime().dispatch("pause");
  const double left = game->timeLeft;
  ms(5000);
  EXPECT_DOUBLE_EQ(game->timeLeft, left) << "no time is lost behind the pause panel";
  eng::runtime().dispatch("resume");
  ms(1000);
  // Only the second after resuming is charged, not the five spent paused.
  EXPECT_NEAR(game->timeLeft, left - 1, 0.05);

  // Plays the remaining moves straight on the board, with no taps and no waiting between slides.
  for (auto [c, r] : solution(*game)) game->processMove(c, r, game->getDirToVoid(c, r), true);
  swipeCell(*game, 0, 0, "left");  // solved: success is due in 500 ms
  ms(200);
  eng::runtime().dispatch("pause");
  ms(3000);
  EXPECT_EQ(successes, 0);
  eng::runtime().dispatch("resume");
  // 200 ms before the pause and 400 after it make 600, past the 500 ms delay.
  ms(400);
  EXPECT_EQ(successes, 1);
}
