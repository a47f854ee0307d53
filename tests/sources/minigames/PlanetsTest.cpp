// The planets board driven by touches: planets taken from the inventory, dragged into holes or
// back to the tray, the key's flash and its one submission, right and wrong, and the board
// armed again when it is shown after a wrong answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "anim/Tween.h"
#include "core/Event.h"
#include "sources/ui/NewDialog/Hero.h"
#include "sources/ui/SpriteButton/Button.h"
#include "sources/ui/minigames/Planets/Game.h"
#include "tests/sources/items/ItemsFixture.h"
#include "tests/sources/minigames/HeldHero.h"

using namespace tiptoe;
using tiptoe::planets::Game;
using tiptoe::planets::PlanetBall;

namespace {

// The values index `game->balls`, so their order has to match the order in which the game keeps
// its planets. The same names, as strings, are the inventory items that carry() adds.
enum Planet { slonce, merkury, mars, jowisz };

class Planets : public items_test::ItemsFixture {
 protected:
  void SetUp() override {
    ItemsFixture::SetUp();
    const auto& m = eng::display();
    game = Game::create(nullptr, m.centerX(), m.centerY());
    game->holdHero(held);
    // Both callbacks append to one list, so a test can check which outcome came, in what order and
    // that it came once.
    game->successCallback = [this](MiniGame&) { reports.push_back("success"); };
    game->failureCallback = [this](MiniGame&) { reports.push_back("failure"); };
  }
  void TearDown() override {
    // The fixture's own reference to the game goes before the base fixture is torn down.
    game.reset();
    ItemsFixture::TearDown();
  }

  void carry(std::vector<std::string> names) {
    for (auto& n : names) bar->addItem("images/UI/INV/pilka.png", n);
    ms(1500);  // the items have landed
  }
  void carryAll() { carry({"slonce", "merkury", "mars", "jowisz"}); }
  void open() {
    // A fatal assertion in a helper returns only from the helper, so after a failed show() the
    // calling test still runs on.
    ASSERT_TRUE(game->show());
    ms(400);
  }

  eng::Vec2 holeAt(int hole) const {
    // Holes are stored in the game's own coordinates, while touches are sent in content
    // coordinates, so each target is converted first.
    return game->localToContent({game->snapPoints[hole].x, game->snapPoints[hole].y});
  }
  eng::Vec2 ballAt(Planet p) const { return game->balls[p]->localToContent({0, 0}); }
  // A drag of the planet from where it is to `to` (content), then time for it to settle.
  void drag(Planet p, eng::Vec2 to) {
    // Read before the first touch, because the planet moves with the finger and the midpoint below
    // needs the starting place.
    eng::Vec2 from = ballAt(p);
    touch("began", from.x, from.y);
    engine->step();
    touch("moved", (from.x + to.x) / 2, (from.y + to.y) / 2);
    engine->step();
    touch("moved", to.x, to.y);
    engine->step();
    touch("ended", to.x, to.y);
    ms(1000);
  }
  void intoHole(Planet p, int hole) { drag(p, holeAt(hole)); }
  void solve() {
    // The one arrangement these tests treat as right: holes 1, 2, 0 and 3 for the planets in enum
    // order.
    intoHole(slonce, 1);
    intoHole(merkury, 2);
    intoHole(mars, 0);
    intoHole(jowisz, 3);
  }
  void pressKey() { tap(game->klucz->localToContent({0, 0})); }
  bool inTray(Planet p) const {
    const auto& b = *game->balls[p];
    // `snap` holds the hole's index, yet it also tests true for hole 0, where solve() puts mars.
    // So `!b.snap` means "in no hole", not "in hole 0". The coordinates are compared exactly, so
    // the way back must be over.
    return !b.snap && b.x == b.baseX && b.y == b.baseY;
  }

  std::shared_ptr<HeldHero> held = std::make_shared<HeldHero>();
  std::shared_ptr<Game> game;
  std::vector<std::string> reports;
};

}  // namespace

TEST_F(Planets, ShowingTakesOnlyTheCarriedPlanetsOutOfTheInventory) {
  carry({"mars", "jowisz", "key"});
  open();
  EXPECT_FALSE(game->balls[slonce]->isVisible);
  EXPECT_FALSE(game->balls[merkury]->isVisible);
  EXPECT_TRUE(game->balls[mars]->isVisible);
  EXPECT_TRUE(game->balls[jowisz]->isVisible);
  EXPECT_FALSE(bar->contains("mars"));
  EXPECT_FALSE(bar->contains("jowisz"));
  // The "key" item is carried as a control: show() must take planets by name and not empty the
  // whole bar.
  EXPECT_TRUE(bar->contains("key")) << "anything else stays in the bar";
  EXPECT_EQ(held->calls, std::vector<std::string>{"doSthFE"});
  EXPECT_FLOAT_EQ(game->alpha, 1);
}

TEST_F(Planets, TheRightArrangementSucceedsAtOnce) {
  carryAll();
  open();
  solve();
  for (int p = 0; p < 4; ++p) EXPECT_TRUE(game->balls[p]->snap) << p;
  EXPECT_TRUE(game->check2());
  pressKey();
  // No waiting before this check: success is reported by the press itself, unlike failure, which
  // comes after a delay.
  EXPECT_EQ(reports, std::vector<std::string>{"success"});
  EXPECT_TRUE(game->keyDisabled());
  EXPECT_EQ(held->calls, (std::vector<std::string>{"doSthFE", "stopDoinSth", "stop"}));
  ms(400);
  EXPECT_FALSE(game->isVisible) << "kept, invisible";
  EXPECT_FALSE(game->removed());
  // The hidden panel still exists and its key still has a position to tap, but the press must not
  // add a second report.
  pressKey();
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Planets, AWrongAnswerDropsThePlanetsInLargerHolesAndFailsASecondLater) {
  carryAll();
  open();
  intoHole(slonce, 1);
  intoHole(merkury, 0);  // size 1 in the size-2 hole: falls in
  intoHole(mars, 2);     // size 2 in the size-1 hole: fails, stays
  intoHole(jowisz, 3);
  pressKey();
  // Long enough for the fall to finish and short of the failure delay, so the board is seen fallen
  // but still open.
  ms(350);
  EXPECT_FLOAT_EQ(game->balls[merkury]->alpha, 0);
  EXPECT_FALSE(game->balls[merkury]->isVisible);
  EXPECT_TRUE(game->balls[mars]->isVisible);
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(game->isOpen());
  pressKey();  // the key takes one submission
  ms(600);
  EXPECT_EQ(reports, std::vector<std::string>{"failure"});
  EXPECT_FALSE(game->isOpen());
  // Waits well past another full delay, so a failure queued by the second press would show up as a
  // second entry.
  ms(2000);
  EXPECT_EQ(reports, std::vector<std::string>{"failure"});
}

TEST_F(Planets, AfterAWrongAnswerTheNextShowCanStillBeSolved) {
  carryAll();
  open();
  intoHole(slonce, 1);
  intoHole(merkury, 0);
  intoHole(mars, 2);
  intoHole(jowisz, 3);
  pressKey();
  // Covers both the failure delay and the fade-out after it; the reopening below needs a panel
  // that is already invisible.
  ms(1400);
  ASSERT_EQ(reports, std::vector<std::string>{"failure"});
  ASSERT_FALSE(game->isVisible);

  open();
  EXPECT_FALSE(game->keyDisabled());
  EXPECT_TRUE(game->balls[merkury]->isVisible) << "the fallen planet is back";
  EXPECT_TRUE(inTray(merkury));
  EXPECT_FALSE(game->snapPoints[0].ocupied) << "and its hole is free";
  EXPECT_EQ(game->balls[slonce]->snap, 1) << "the others stay where they were";
  // The order matters: mars sits in hole 2, which merkury needs. Moving mars to the freed hole 0
  // first empties hole 2; the other way round, merkury would meet a taken hole and go back to the
  // tray.
  intoHole(mars, 0);
  intoHole(merkury, 2);
  pressKey();
  EXPECT_EQ(reports, (std::vector<std::string>{"failure", "success"}));
}

TEST_F(Planets, MissingOrLoosePlanetsFailWithoutFallingIn) {
  carry({"slonce", "merkury", "mars"});
  open();
  intoHole(slonce, 1);
  intoHole(merkury, 2);
  intoHole(mars, 0);
  // The three carried planets are all in their right holes, so only the empty hole 3 makes the
  // answer wrong.
  EXPECT_FALSE(game->check2()) << "jowisz is not on the board";
  pressKey();
  ms(1100);
  EXPECT_EQ(reports, std::vector<std::string>{"failure"});
  // Only the carried planets are checked, since jowisz was never visible on this board.
  for (Planet p : {slonce, merkury, mars}) EXPECT_TRUE(game->balls[p]->isVisible) << p;
}

TEST_F(Planets, WhereADroppedPlanetGoes) {
  carryAll();
  open();
  // 30 units or more from the nearest hole: back to the tray.
  eng::Vec2 hole = holeAt(3);
  // 31 units off is just outside the 30-unit reach and 25 is inside it. The second drag starts
  // from the tray, where the first one left the planet.
  drag(jowisz, {hole.x + 31, hole.y});
  EXPECT_TRUE(inTray(jowisz));
  drag(jowisz, {hole.x + 25, hole.y});
  EXPECT_EQ(game->balls[jowisz]->snap, 3);
  EXPECT_FLOAT_EQ(game->balls[jowisz]->x, game->snapPoints[3].x) << "snapped to the hole's centre";
  EXPECT_TRUE(game->snapPoints[3].ocupied);

  // The nearest hole is taken: back to the tray, even with a free hole within reach.
  intoHole(merkury, 2);
  eng::Vec2 between = game->localToContent({-79.9f, -59});  // 26 from the taken hole, 28 from a free one
  drag(mars, between);
  EXPECT_TRUE(inTray(mars));

  // Picking a planet out frees its hole for another.
  drag(merkury, game->localToContent({game->balls[merkury]->baseX, game->balls[merkury]->baseY}));
  EXPECT_FALSE(game->snapPoints[2].ocupied);
  intoHole(mars, 2);
  EXPECT_EQ(game->balls[mars]->snap, 2);
}

TEST_F(Planets, TheKeyFlashesWheneverTheArrangementBecomesRight) {
  carryAll();
  open();
  auto key = game->klucz->picture;
  // The flash rises and falls within a second, so one reading could miss it. This steps 50 frames
  // and keeps the highest amount seen; it has to start right after the touch ends.
  auto peak = [&] {
    float most = 0;
    for (int i = 0; i < 50; ++i) {
      engine->step();
      most = std::max(most, key->material.effectAmount);
    }
    return most;
  };
  intoHole(slonce, 1);
  intoHole(merkury, 2);
  intoHole(mars, 0);
  EXPECT_FLOAT_EQ(key->material.effectAmount, 0);
  // The drag is written out because drag() lets 1000 ms pass after the release, and the flash
  // would be over before peak() could sample it.
  eng::Vec2 from = ballAt(jowisz), to = holeAt(3);
  touch("began", from.x, from.y);
  engine->step();
  touch("moved", to.x, to.y);
  engine->step();
  touch("ended", to.x, to.y);
  EXPECT_NEAR(peak(), Game::kFlashAmount, 0.01f);
  EXPECT_FLOAT_EQ(key->material.effectAmount, 0) << "twice, then dark again";

  drag(mars, {ballAt(mars).x + 60, ballAt(mars).y});  // out of its hole: no longer right
  EXPECT_TRUE(inTray(mars));
  from = ballAt(mars);
  to = holeAt(0);
  touch("began", from.x, from.y);
  engine->step();
  touch("moved", to.x, to.y);
  engine->step();
  touch("ended", to.x, to.y);
  EXPECT_NEAR(peak(), Game::kFlashAmount, 0.01f);
}

TEST_F(Planets, TheFailureDelayStopsWhileTheGameIsPausedAndGoesWithThePanel) {
  carryAll();
  open();
  pressKey();  // nothing on the board
  ms(500);
  eng::runtime().dispatch("pause");
  // Paused time must not count: 500 ms before the pause and 600 ms after it make 1100 ms, just
  // past the one-second delay, while these 3000 ms alone would exceed it.
  ms(3000);
  EXPECT_TRUE(reports.empty()) << "paused behind the pause panel";
  eng::runtime().dispatch("resume");
  ms(600);
  EXPECT_EQ(reports, std::vector<std::string>{"failure"});
  ms(400);  // faded out

  reports.clear();
  open();
  pressKey();
  // The test still holds the game, so the object outlives its removal; the pending failure has to
  // be dropped by the removal, not by destruction.
  game->removeSelf();
  ms(1500);
  EXPECT_TRUE(reports.empty()) << "a panel that is gone reports nothing";
}

TEST_F(Planets, TheCloseButtonHidesWithoutAReportAndTheHiddenPanelTakesNoTouches) {
  carryAll();
  open();
  tap(game->closeButton->localToContent({0, 0}));
  ms(400);
  EXPECT_FALSE(game->isVisible);
  EXPECT_TRUE(reports.empty());

  const auto& m = eng::display();
  // A full-screen rectangle under the panel counts the touches that pass through. It has to lie
  // below the game, or it would catch them whether or not the panel let them go.
  auto below = eng::newRect(nullptr, m.centerX(), m.centerY(), m.actualContentWidth, m.actualContentHeight);
  int reached = 0;
  below->touch = [&](eng::TouchEvent& ev) {
    reached += ev.phase == "began";
    return true;
  };
  below->toBack();
  game->toFront();
  pressKey();
  tap(game->localToContent({game->balls[slonce]->baseX, game->balls[slonce]->baseY}));
  // Two taps, one on the key and one on a planet's tray place, give two "began" phases; the other
  // phases add nothing.
  EXPECT_EQ(reached, 2);
  EXPECT_FALSE(game->keyDisabled());

  open();
  EXPECT_TRUE(inTray(slonce)) << "the same board again";
}
