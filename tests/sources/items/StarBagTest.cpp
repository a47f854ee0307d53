// The star bag: used once it shows its sliding puzzle; solved, the bag goes 1200 ms after the
// report; lost (time out or giving up), it bursts with the bomb sound 1200 ms after it. The
// delays pause with the game, and a bag removed before they end leaves nothing pending.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "OpenersFixture.h"
#include "audio/AudioClip.h"
#include "sources/items/StarBag/StarBag.h"
#include "sources/other/interactive_item.h"
#include "tests/sources/minigames/PanelPlayer.h"

using namespace tiptoe;
using namespace opener_test;

namespace {

// Fixture with one bag on the level. `hooks` records which callback ran and how often, and
// `explosions` counts the game-wide explosion events, which a bursting bag must not send.
struct StarBagTest : OpenersFixture {
  std::shared_ptr<StarBag> bag;
  std::vector<std::string> hooks;
  int explosions = 0;

  void SetUp() override {
    OpenersFixture::SetUp();
    bag = StarBag::create(world, 200, 150, 0.32f);
    bag->successCallback = [this](StarBag&) { hooks.push_back("success"); };
    bag->failureCallback = [this](StarBag&) { hooks.push_back("failure"); };
    level->addObject(bag);
    eng::runtime().add("explosion", [this](eng::Event&) {
      ++explosions;
      return false;
    });
  }
  void TearDown() override {
    // The test's own hold on the bag ends before the base fixture takes its scene down.
    bag.reset();
    OpenersFixture::TearDown();
  }
  // Uses the bag as a player would and waits until the puzzle is open. The puzzle exists from the
  // bag's creation, so the returned pointer is the same one as before the use.
  std::shared_ptr<SlideGame> use() {
    standAt(200, 150);
    EXPECT_EQ(offered(), bag);
    press();
    ms(400);
    return bag->slideGame;
  }
  bool bombed() const { return std::count(sounds.begin(), sounds.end(), "sounds/bomb.wav") > 0; }
  // Loses the puzzle by the clock: one move, then 60 s.
  void timeOut(SlideGame& game) {
    // Taps the left neighbour of the empty place, or column 1 when the empty place is in column 0,
    // so the tap is a legal move. The clock needs that first move to start.
    auto [gc, gr] = game.getEmptyPlace();
    panel_test::tapCell(game, gc == 0 ? 1 : gc - 1, gr);
    ms(60'100);
  }
};

}  // namespace

TEST_F(StarBagTest, UsedOnceItShowsThePuzzle) {
  auto game = bag->slideGame;
  ASSERT_TRUE(game);
  EXPECT_FALSE(game->isOpen()) << "made with the bag, shown on use";
  EXPECT_FLOAT_EQ(bag->iparent()->radius, StarBag::kRadius);
  use();
  EXPECT_TRUE(game->isOpen());
  standAt(200, 150);
  EXPECT_NE(offered(), bag);
}

TEST_F(StarBagTest, SolvedTheBagGoes1200MsAfterTheReportWithoutABurst) {
  auto game = use();
  panel_test::solveByTaps(*game);  // returns 170 ms after the winning move
  // 170 + 250 = 420 ms after the winning move, before the report at 500; the next 100 ms lead to
  // 520, just after it.
  ms(250);
  ASSERT_FALSE(game->hidden) << "the puzzle reports 500 ms after the winning move";
  ms(100);
  ASSERT_TRUE(game->hidden);
  // Now 1620 ms after the winning move. The bag goes at 500 + 1200 = 1700, and the last wait ends
  // at 1770.
  ms(1100);
  EXPECT_TRUE(hooks.empty()) << "1200 ms after the report";
  ms(150);
  EXPECT_EQ(hooks, std::vector<std::string>{"success"});
  EXPECT_TRUE(bag->removed());
  EXPECT_TRUE(sharedData().vents.empty());
  EXPECT_FALSE(bombed());
}

TEST_F(StarBagTest, LostItBurstsWithTheBombAndGoes) {
  struct Case {
    const char* what;
    bool giveUp;
  } cases[] = {{"timed out", false}, {"given up", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hooks.clear();
    sounds.clear();
    sharedData().vents.clear();
    bag->removeSelf();  // the bag of the case before
    bag = StarBag::create(world, 200, 150, 0.32f);
    // Callbacks belong to a single bag, so each new bag needs its own.
    bag->failureCallback = [this](StarBag&) { hooks.push_back("failure"); };
    level->addObject(bag);
    auto game = use();
    if (c.giveUp) panel_test::tap(panel_test::at(*game->backButton));
    else timeOut(*game);
    // After giving up, the checks come 1100 and 1300 ms after the tap, close around the 1200.
    // After a time out they come 700 and 1800 ms past the 60 s, which leaves room for a delay
    // before the puzzle reports.
    ms(c.giveUp ? 1100 : 600);
    EXPECT_TRUE(hooks.empty());
    ms(c.giveUp ? 200 : 1100);
    EXPECT_EQ(hooks, std::vector<std::string>{"failure"});
    EXPECT_EQ(sharedData().vents.size(), 1u) << "the puff";
    EXPECT_TRUE(bombed());
    EXPECT_EQ(explosions, 0) << "the bag's burst shakes nothing";
    EXPECT_TRUE(noises.empty()) << "and makes no noise";
    EXPECT_TRUE(bag->removed());
  }
}

TEST_F(StarBagTest, TheDelayStandsStillWhileTheGameIsPaused) {
  auto game = use();
  panel_test::tap(panel_test::at(*game->backButton));
  // 500 of the 1200 ms pass before the pause, so 700 remain. The 800 ms after the resume are
  // enough for those, but would be too short if the delay began again from the start.
  ms(500);
  eng::runtime().dispatch("pause");
  ms(5000);
  EXPECT_TRUE(hooks.empty());
  eng::runtime().dispatch("resume");
  ms(800);
  EXPECT_EQ(hooks, std::vector<std::string>{"failure"});
}

TEST_F(StarBagTest, ABagRemovedEarlyLeavesNothingPending) {
  struct Case {
    const char* what;
    int stage;  // 0 never used, 1 puzzle open, 2 during the 1200 ms after the report
  } cases[] = {{"before use", 0}, {"while the puzzle is open", 1}, {"during the delay", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hooks.clear();
    sounds.clear();
    sharedData().vents.clear();
    bag->removeSelf();  // the bag of the case before
    bag = StarBag::create(world, 200, 150, 0.32f);
    bag->successCallback = [this](StarBag&) { hooks.push_back("success"); };
    bag->failureCallback = [this](StarBag&) { hooks.push_back("failure"); };
    level->addObject(bag);
    // Held here so the puzzle can still be asked for removed() once the bag has gone.
    auto game = bag->slideGame;
    if (c.stage >= 1) use();
    // The move starts the puzzle's clock, so the bag is removed while a countdown is running.
    if (c.stage == 1) {
      auto [gc, gr] = game->getEmptyPlace();
      panel_test::tapCell(*game, gc == 0 ? 1 : gc - 1, gr);
    }
    if (c.stage == 2) {
      panel_test::tap(panel_test::at(*game->backButton));
      ms(600);
    }
    bag->removeSelf();
    EXPECT_TRUE(game->removed()) << "the puzzle goes with the bag";
    // Longer than the 60 s clock and the 1200 ms delay together, so whatever was still pending
    // would show up by now.
    ms(62'000);
    EXPECT_TRUE(hooks.empty());
    EXPECT_TRUE(sharedData().vents.empty());
    EXPECT_FALSE(bombed());
  }
}
