// The lock-picking panel driven through its buttons: stacks raised, locked and dropped, the
// pick moving round, and the lock opening once when every stack is on the line.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "PanelPlayer.h"
#include "anim/Tween.h"
#include "fixtures/EngineFixture.h"
#include "render/Factories.h"
#include "sources/ui/NewDialog/Hero.h"
#include "sources/ui/minigames/PickLock/Layout.h"
#include "tests/sources/minigames/HeldHero.h"

using namespace tiptoe;
using namespace panel_test;
using picklock::Game;
using picklock::PinStack;

namespace {

// Opens a lock with a held hero and counts how often it reports being open. The tests work it
// through the panel's buttons on the fixed clock, where a held stack rises 10 units a second, so
// hold times are worked out as 100 ms for each unit of lift.
class PickLock : public game_test::EngineFixture {
 protected:
  PickLock() : EngineFixture("picklock") {}

  std::shared_ptr<Game> open() {
    const auto& m = eng::display();
    auto lock = Game::create(nullptr, m.centerX(), m.centerY());
    lock->holdHero(hero);
    lock->openCallback = [this](MiniGame& panel) {
      ++opened;
      hiddenAtCallback = panel.hidden;
    };
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(lock->show());
    ms(400);
    return lock;
  }
  // Both pins need full green; the reddish tint they have off the line lowers that channel.
  static bool white(const PinStack& s) { return s.plug->fill.g == 1 && s.driverPin->fill.g == 1; }

  std::shared_ptr<HeldHero> hero = std::make_shared<HeldHero>();
  int opened = 0;
  // Starts as true so that the check for false fails if the callback never ran.
  bool hiddenAtCallback = true;
};

}  // namespace

TEST_F(PickLock, EveryKeyPinNeedsALiftWithinTheStacksTravel) {
  auto lock = open();
  for (const auto& stack : lock->plugs) {
    SCOPED_TRACE(stack->number);
    EXPECT_GT(stack->lift(), picklock::kOnLine) << "a stack open at rest would be no puzzle";
    EXPECT_LT(stack->lift(), picklock::kTravel);
    // y grows downward, so the top of the travel, maxY, is the smaller number.
    EXPECT_FLOAT_EQ(stack->maxY, stack->minY - picklock::kTravel);
    EXPECT_FALSE(stack->isOpen);
    EXPECT_FALSE(white(*stack));
  }
}

TEST_F(PickLock, PickingEveryStackOpensTheLockOnceAndHidesThePanel) {
  auto lock = open();
  EXPECT_EQ(hero->calls, std::vector<std::string>{"doSthFE"});
  // Four stacks only: the fifth click opens the lock instead of moving the pick, and is checked on
  // its own below.
  for (int n = 1; n <= 4; ++n) {
    raiseToLine(*lock);
    ASSERT_TRUE(lock->plugs[n - 1]->isOpen) << "stack " << n << " is on the line";
    next(*lock);
    EXPECT_TRUE(lock->plugs[n - 1]->isLocked);
    EXPECT_FLOAT_EQ(lock->plugs[n - 1]->y, picklock::kShearY) << "locked exactly on the line";
    EXPECT_EQ(lock->pick->currentPlug, n + 1);
  }
  raiseToLine(*lock);
  next(*lock);
  EXPECT_TRUE(lock->isOpen);
  EXPECT_EQ(lock->pick->currentPlug, 5) << "the last click opens; the pick stays";
  EXPECT_EQ(opened, 0);
  ms(400);
  EXPECT_EQ(opened, 0) << "the cylinder slides 500 ms after the click";
  EXPECT_FLOAT_EQ(lock->bolt->x, picklock::kBoltX);
  // Now 1100 ms after the click, enough for the 500 ms delay and the slide that follows it.
  ms(700);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(hiddenAtCallback) << "the opener hears of it before the panel hides";
  EXPECT_NEAR(lock->bolt->x, picklock::kBoltX - picklock::kBoltSlide, 1e-3);
  // The plug moves within its scaled stack, so its distance is divided by the picture scale to
  // match the bolt's on screen.
  EXPECT_NEAR(lock->plugs[2]->plug->x, -picklock::kBoltSlide / picklock::kPictureScale, 1e-3);
  EXPECT_FLOAT_EQ(lock->plugs[2]->driverPin->x, 0) << "the driver pins stay in the housing";
  EXPECT_LT(lock->leftGear->rotation, -60);
  EXPECT_GT(lock->middleGear->rotation, 70);
  EXPECT_EQ(hero->calls, (std::vector<std::string>{"doSthFE", "stopDoinSth", "stop"}));
  ms(400);
  EXPECT_FALSE(lock->removed()) << "kept for its opener to remove";
  EXPECT_FALSE(lock->touchable()) << "the hidden panel takes no touches";

  // Pressing on after the opening must not start a second one; the wait is longer than the delay
  // and slide together.
  next(*lock);
  holdUp(*lock, 500);
  ms(1500);
  EXPECT_EQ(opened, 1) << "reported once";
}

TEST_F(PickLock, HoldingUpRaisesTheStackPastTheLineToItsTopAndLettingGoLetsItSink) {
  auto lock = open();
  PinStack& stack = *lock->plugs[0];
  const eng::Vec2 up = at(*lock->upButton);
  panel_test::touch("began", up, 1);
  ms(stack.lift() * 100 - 300);  // 3 units short of the line
  EXPECT_FALSE(white(stack));
  // From 3 units short of the line to 1 short, which is inside the 2 units that count as on it.
  // The 400 ms below carry the joint to 3 units past it.
  ms(200);
  EXPECT_TRUE(white(stack)) << "within 2 units of the line";
  EXPECT_TRUE(stack.isOpen);
  ms(400);
  EXPECT_FALSE(white(stack)) << "reddish again beyond";
  // Enough time for 40 units, more than the 30 the stack can travel, so it has to stop at its top
  // by itself.
  ms(4000);
  EXPECT_NEAR(stack.y, stack.maxY, 1e-3) << "30 units above its rest at most";
  EXPECT_NEAR(lock->pick->y, stack.pinEndY(), 1e-3) << "the pick follows under the key pin";
  panel_test::touch("ended", up, 1);
  ms(1000);
  EXPECT_NEAR(stack.y, stack.maxY + 10, 0.3f) << "sinking at 10 units a second";
  // With the second before, this allows for 40 units of sinking over a travel of 30, so the stack
  // must come to rest and not go on.
  ms(3000);
  EXPECT_NEAR(stack.y, stack.minY, 1e-3);
}

// Next and previous lock a stack near the line and drop one away from it.
TEST_F(PickLock, MovingOnLocksAStackOnTheLineAndDropsOneOffIt) {
  struct Case {
    const char* what;
    float offLine;  // how far below the line the joint stands when the pick moves on
    bool locked;
    // The offsets lie on both sides of the 2 unit limit: 1.5 still locks and 3.5 does not,
    // whichever way the pick moves.
    bool previous;
  } cases[] = {
      {"on the line, next", 0, true, false},
      {"just within, previous", 1.5f, true, true},
      {"just beyond, next", 3.5f, false, false},
      {"far below, previous", 8, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto lock = open();
    PinStack& stack = *lock->plugs[0];
    // Stops the joint short of the line by the case's offset: a lift of 12 with an offset of 3.5
    // is held for 850 ms.
    holdUp(*lock, (stack.lift() - c.offLine) * 100);
    if (c.previous) previous(*lock);
    else next(*lock);
    EXPECT_EQ(stack.isLocked, c.locked);
    if (c.locked) {
      EXPECT_FLOAT_EQ(stack.y, stack.targetY);
    } else {
      // At 1000 units a second 60 ms cover 60 units, twice the whole travel, whereas ordinary
      // sinking would manage less than one.
      ms(60);
      EXPECT_NEAR(stack.y, stack.minY, 1e-3) << "dropped to rest at 1000 units a second";
    }
    ms(400);
    EXPECT_EQ(lock->pick->currentPlug, c.previous ? 5 : 2) << "wrapping from 1 to 5";
    // Removed so that the next case's panel does not share the screen with this one.
    lock->removeSelf();
  }
}

TEST_F(PickLock, ThePickGoesRoundAndMeetsALockedStackAtItsPinEnd) {
  auto lock = open();
  raiseToLine(*lock);
  next(*lock);  // stack 1 locked
  // Takes the pick from stack 2 to 5. The stacks it passes are at rest, off the line, so none of
  // them locks.
  for (int i = 0; i < 3; ++i) next(*lock);
  EXPECT_EQ(lock->pick->currentPlug, 5);
  ms(400);
  EXPECT_NEAR(lock->pick->x, picklock::kStackX[4], 1e-3);
  EXPECT_NEAR(lock->pick->y, picklock::kBaseY, 0.5f) << "an unlocked stack: on the base line";
  next(*lock);
  EXPECT_EQ(lock->pick->currentPlug, 1) << "next from 5 wraps to 1";
  ms(400);
  PinStack& first = *lock->plugs[0];
  EXPECT_NEAR(lock->pick->x, first.x, 1e-3);
  EXPECT_NEAR(lock->pick->y, first.pinEndY(), 1e-3) << "a locked stack: under its key pin on the line";
  EXPECT_TRUE(first.isLocked);
  // 300 ms raise the stack 3 units, just beyond the 2 that would still count as on the line.
  holdUp(*lock, 300);
  EXPECT_FALSE(first.isLocked) << "up on a locked stack unlocks and raises it";
  EXPECT_LT(first.y, first.targetY - picklock::kOnLine) << "raised off the line";
}

TEST_F(PickLock, TheBackdropSwallowsEveryTouchWhileThePanelIsOpen) {
  const auto& m = eng::display();
  auto below = eng::newRect(nullptr, m.centerX(), m.centerY(), m.actualContentWidth, m.actualContentHeight);
  int reached = 0;
  below->touch = [&](eng::TouchEvent& ev) {
    reached += ev.phase == "began";
    return true;
  };
  auto lock = Game::create(nullptr, m.centerX(), m.centerY());
  lock->holdHero(hero);
  // Puts the rectangle above the unshown panel, so show has to bring the panel to the front for
  // the second tap to be stopped.
  below->toFront();
  tap(m.screenOriginX + 4, m.screenOriginY + 4);
  EXPECT_EQ(reached, 1) << "an unshown panel takes no touches";
  ASSERT_TRUE(lock->show());
  EXPECT_EQ(lock->parent()->indexOf(lock.get()), lock->parent()->numChildren() - 1) << "raised to the front";
  ms(400);
  tap(m.screenOriginX + 4, m.screenOriginY + 4);
  EXPECT_EQ(reached, 1);
}

TEST_F(PickLock, APanelRemovedWhileTheLockOpensReportsNothing) {
  auto lock = open();
  pickTheLock(*lock);
  ASSERT_TRUE(lock->isOpen);
  // Falls inside the 500 ms delay, so the opening is still pending when the panel is removed; the
  // wait below runs past the time it would have reported.
  ms(200);
  lock->removeSelf();
  ms(1500);
  EXPECT_EQ(opened, 0);
}
