// The three places that give the planets of the planets board, each used by the hero through
// the action button, and the poker that knocks the rod ball down; and the planet panel showing
// its game again with the planets carried since.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "anim/Tween.h"
#include "sources/items/BaseBall/BaseBall.h"
#include "sources/items/FishTank/FishTank.h"
#include "sources/items/PlanetPanel/Panel.h"
#include "sources/items/Poker/Poker.h"
#include "sources/items/RodBall/RodBall.h"
#include "sources/other/interactive_item.h"
#include "sources/ui/Inventory/Inventory.h"
#include "sources/ui/NewDialog/Hero.h"
#include "sources/ui/SpriteButton/Button.h"
#include "sources/ui/minigames/Planets/Game.h"
#include "tests/sources/devices/DeviceFixture.h"

using namespace tiptoe;
using namespace device_test;

namespace {

// A working hero that can also be held in the busy pose, as the real hero can.
class PosingHero : public WorkingHero, public ConversationHero {
 public:
  ConversationHero* busyPose() override { return this; }
  // Unlike timed work, this pose has no end of its own: the hero stays busy until stopDoinSth is
  // called, so whoever starts it must also end it.
  void doSthFE(bool) override {
    journal.push_back("doSthFE");
    isBusy = true;
  }
  void stopDoinSth() override {
    journal.push_back("stopDoinSth");
    isBusy = false;
  }
  void stop() override { journal.push_back("stop"); }
};

struct PlanetBalls : DeviceFixture {
  std::shared_ptr<Inventory> bar;
  std::shared_ptr<PosingHero> poser;

  void SetUp() override {
    DeviceFixture::SetUp();
    // The base fixture has already made a hero. He is removed, and both worker and the level's
    // standIn are pointed at the new one, so that the fixture and the level deal with the same
    // hero.
    worker->removeSelf();
    poser = eng::make<PosingHero>(world.get());
    worker = poser;
    level->standIn = poser;
    bar = Inventory::create(nullptr, 0, 90, 1);
    sharedData().inventory = bar;
  }
  void TearDown() override {
    sharedData().inventory.reset();
    bar.reset();
    poser.reset();
    DeviceFixture::TearDown();
  }
  void carry(const std::string& name) {
    bar->addItem("images/UI/INV/siatka.png", name);
    ms(1500);
  }
  // Counts instead of asking whether the item is there, so that an item given twice is noticed.
  int carried(const std::string& name) const {
    int n = 0;
    for (auto& i : bar->getItems()) n += i->itemName == name;
    return n;
  }
};

}  // namespace

TEST_F(PlanetBalls, TheBallIsPickedUpAtOnce) {
  auto ball = BaseBall::create(world, 200, 100);
  level->addObject(ball);
  EXPECT_FLOAT_EQ(ball->ball->xScale, BaseBall::kScale);
  standAt(240, 100);
  ASSERT_EQ(offered(), ball);
  press();
  EXPECT_TRUE(ball->removed());
  // The ball goes with the press itself, while its item reaches the bar only after a delay.
  ms(1500);
  EXPECT_EQ(carried("jowisz"), 1);
  frame();
  EXPECT_FALSE(offered()) << "its item went with it";
}

TEST_F(PlanetBalls, TheFishTankNeedsTheNetAndGivesItsBallAfterTheWork) {
  auto tank = FishTank::create(world, 200, 100);
  level->addObject(tank);
  standAt(200, 100);
  ASSERT_EQ(offered(), tank);
  press();  // nothing selected
  EXPECT_EQ(poser->thoughts, 1) << "the hero shows what he wants";
  EXPECT_DOUBLE_EQ(tank->fishTime, FishTank::kSlowLegMs);
  EXPECT_FALSE(tank->ball->removed());

  // The net is the only item in the bar and so becomes the selected one, which the tank asks for.
  carry("net");
  frame();
  press();
  EXPECT_EQ(carried("net"), 0) << "the net is used up";
  EXPECT_DOUBLE_EQ(tank->fishTime, FishTank::kFastLegMs);
  EXPECT_FLOAT_EQ(tank->fish->xScale, FishTank::kScale) << "facing right";
  EXPECT_EQ(poser->journal.back(), "doSth 2000");
  ASSERT_TRUE(tank->iparent());
  EXPECT_TRUE(tank->iparent()->disabled) << "one use";
  // The work lasts 2000 ms: at 1900 ms the ball is still in the tank, and at 2100 ms it is gone.
  ms(1900);
  EXPECT_FALSE(tank->ball->removed());
  ms(200);
  EXPECT_TRUE(tank->ball->removed());
  ms(1500);
  EXPECT_EQ(carried("mars"), 1);

  // The fish keeps pacing, now with short legs, turning about at each end.
  std::vector<float> facing;
  for (int i = 0; i < 4; ++i) {
    // One sample per leg, so neighbouring samples must face opposite ways. The fish's x and y are
    // relative to the tank, which is why they stay within 10 and 5 although the tank stands at
    // (200, 100).
    ms(FishTank::kFastLegMs);
    facing.push_back(tank->fish->xScale);
    EXPECT_LE(std::abs(tank->fish->x), 10.01f);
    EXPECT_LE(std::abs(tank->fish->y), 5.01f);
  }
  EXPECT_NE(facing[0], facing[1]);
  EXPECT_NE(facing[1], facing[2]);
}

TEST_F(PlanetBalls, TheSlowFishPacesSixToTenUnitsEitherSide) {
  auto tank = FishTank::create(world, 200, 100);
  // The extra 20 ms step just past the end of the leg, so the fish has turned but has hardly left
  // the turning point.
  ms(FishTank::kSlowLegMs + 20);
  EXPECT_GE(tank->fish->x, 6);
  EXPECT_LE(tank->fish->x, 10);
  EXPECT_LT(tank->fish->xScale, 0) << "turned about at the end of the leg";
  ms(FishTank::kSlowLegMs + 20);
  EXPECT_LE(tank->fish->x, -6);
  EXPECT_GE(tank->fish->x, -10);
  EXPECT_GT(tank->fish->xScale, 0);
  tank->removeSelf();
  ms(4000);  // its legs end with it
}

TEST_F(PlanetBalls, TheRodBallIsPokedDownAndThenPickedUp) {
  auto ball = RodBall::create(world, 200, 30);
  level->addObject(ball);
  // While the ball hangs, its item is reached from a spot set off from the ball by these two
  // amounts. After the fall the offset is 0 and the hero stands at the ball itself.
  standAt(200 + RodBall::kOffsetX, 30 + RodBall::kOffsetY);
  ASSERT_EQ(offered(), ball);
  press();
  EXPECT_EQ(poser->thoughts, 1) << "without the poker only the wanted-item bubble";
  EXPECT_FALSE(ball->poker());

  carry("poker");
  frame();
  press();
  auto poker = ball->poker();
  ASSERT_TRUE(poker);
  EXPECT_EQ(poker->parent(), ball->parent());
  EXPECT_FLOAT_EQ(poker->y, poser->y - RodBall::kPokerAboveHero);
  EXPECT_EQ(poser->journal.back(), "doSthFE");
  // Moving the hero in mid-poke shows that the poker takes its x from him anew each frame and not
  // just once at the start.
  poser->x += 12;  // the poker keeps to the hero
  frame();
  EXPECT_FLOAT_EQ(poker->x, poser->x);

  // The two waits bracket the fall: not yet at 550 ms, done at 650 ms. The next 600 ms bring the
  // total to 1250 ms, by when the poke is over and the hero is free.
  ms(550);
  EXPECT_FALSE(ball->fallen());
  ms(100);
  EXPECT_TRUE(ball->fallen()) << "at the far end of the swing";
  // Once the ball is down its item has new terms: a pick-up radius, no offset and no required
  // item, so the ball can be taken without the poker.
  auto item = ball->iparent();
  ASSERT_TRUE(item);
  EXPECT_FLOAT_EQ(item->radius, RodBall::kPickUpRadius);
  EXPECT_FLOAT_EQ(item->offsetX, 0);
  EXPECT_FALSE(item->requiredItem);
  EXPECT_EQ(carried("poker"), 1) << "used up only when the poke ends";
  EXPECT_TRUE(poser->busy());

  ms(600);
  EXPECT_FALSE(poser->busy());
  EXPECT_TRUE(poker->removed());
  EXPECT_EQ(carried("poker"), 0);
  EXPECT_FALSE(ball->removed()) << "the poke leaves the ball usable";

  ms(500);  // the bounce has ended
  // The ball rests exactly kFallHeight below its starting y of 30, which shows that the bounce
  // settles at the end value.
  EXPECT_FLOAT_EQ(ball->y, 30 + RodBall::kFallHeight);
  EXPECT_FLOAT_EQ(ball->rotation, RodBall::kFallTurn);
  standAt(ball->x + 10, ball->y);
  ASSERT_EQ(offered(), ball);
  press();
  EXPECT_TRUE(ball->removed());
  ms(1500);
  EXPECT_EQ(carried("merkury"), 1);
}

TEST_F(PlanetBalls, ThePokerSwingsOnceAndStaysWhereItWasWhenItsTargetGoes) {
  auto target = eng::newRect(world, 50, 60, 4, 4);
  auto poker = Poker::create(world, 0, 0);
  level->addObject(poker);
  // The offset is added to the target's position: a target at (50, 60) with (0, -25) puts the
  // poker at (50, 35).
  poker->setTarget(target, 0, -25);
  std::vector<std::string> hooks;
  // Each hook notes its name and the rotation at that moment, so one comparison checks the order,
  // the angles and that each ran once. The cast drops the fraction of the angle.
  poker->pokeEnded = [&] { hooks.push_back("poke " + std::to_string(static_cast<int>(poker->rotation))); };
  poker->moveEnded = [&] { hooks.push_back("back " + std::to_string(static_cast<int>(poker->rotation))); };
  poker->move();
  frame();
  EXPECT_FLOAT_EQ(poker->x, 50);
  EXPECT_FLOAT_EQ(poker->y, 35);
  ms(1300);
  EXPECT_EQ(hooks, (std::vector<std::string>{"poke -50", "back 0"}));

  target->x = 80;
  frame();
  EXPECT_FLOAT_EQ(poker->x, 80);
  // The target is removed and the last reference held here is dropped, so the poker has to manage
  // without it and keep its last place, (80, 35).
  target->removeSelf();
  target.reset();
  frames(3);
  EXPECT_FLOAT_EQ(poker->x, 80);
  EXPECT_FLOAT_EQ(poker->y, 35);
}

TEST_F(PlanetBalls, ThePlanetPanelShowsTheSameGameWithThePlanetsCarriedSince) {
  const auto& m = eng::display();
  auto game = planets::Game::create(nullptr, m.centerX(), m.centerY());
  auto panel = PlanetPanel::create(world, 200, 100);
  // The panel is handed a game made elsewhere and only opens it; this is why the game must outlive
  // the panel at the end.
  panel->game = game;
  level->addObject(panel);
  carry("mars");
  standAt(200, 100);
  ASSERT_EQ(offered(), panel);
  press();
  ms(400);
  EXPECT_TRUE(game->isOpen());
  // Which balls show depends on the planets carried when the game opens: index 2 is mars, in the
  // bar by now, and index 3 is jowisz, not yet found.
  EXPECT_TRUE(game->balls[2]->isVisible);
  EXPECT_FALSE(game->balls[3]->isVisible);
  // The mars planet is dragged into a hole, then the panel closes.
  eng::Vec2 from = game->balls[2]->localToContent({0, 0});
  // Touches are given in content coordinates, while the hole is stored in the game's own space and
  // the ball has its own origin, so both are converted first.
  eng::Vec2 to = game->localToContent({game->snapPoints[0].x, game->snapPoints[0].y});
  touch("began", from.x, from.y);
  // A frame runs between the touch phases so that each one is handled before the next arrives.
  frame();
  touch("moved", to.x, to.y);
  frame();
  touch("ended", to.x, to.y);
  ms(500);
  tap(game->closeButton->localToContent({0, 0}));
  ms(400);
  // Closing hides the game and does not remove it, so the planet placed in hole 0 is still there
  // when the panel opens it again.
  EXPECT_FALSE(game->isVisible);

  carry("jowisz");
  frame();
  ASSERT_EQ(offered(), panel) << "the panel stays usable";
  press();
  ms(400);
  EXPECT_TRUE(game->isOpen());
  EXPECT_EQ(game->balls[2]->snap, 0) << "the same board";
  EXPECT_TRUE(game->balls[3]->isVisible) << "with the planet picked up since";
  // Opening the game takes the planet out of the bar and puts it on the board.
  EXPECT_FALSE(bar->contains("jowisz"));

  panel->removeSelf();
  EXPECT_FALSE(game->removed()) << "the game is the scene's, not the panel's";
}
