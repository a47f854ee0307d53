// The hamster, the hamster wheel, the microwave, the mouse trap and the computer on the test
// scene.
#include <algorithm>
#include <cmath>

#include "sources/characters/Base/SkeletonStep.h"
#include "core/Log.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"
#include "sources/base/customTimer.h"
#include "sources/characters/hamster/Hamster.h"
#include "sources/base/UseSpot.h"
#include "sources/devices/computer/Computer.h"
#include "sources/devices/hamster_wheel/HamsterWheel.h"
#include "sources/devices/microwave/Microwave.h"
#include "sources/devices/mouseTrap/MouseTrap.h"
#include "sources/ui/Screen/Class.h"
#include "tests/sources/later/LaterFixture.h"

using namespace tiptoe;

namespace {

struct KitchenTest : later_test::LaterFixture {};

// --- hamster

TEST_F(KitchenTest, TheHamsterStepsOnEverySecondFrameByTwoFrameTimes) {
  auto h = Hamster::create(world, 100, 100);
  frames(2);
  std::vector<double> steps;
  double last = h->lastStep.value_or(0);
  for (int i = 0; i < 12; ++i) {
    frames(1);
    // lastStep is a time in milliseconds that changes when the hamster moves on. Both statements
    // after the condition belong to it through the comma, so frames without a step add nothing.
    if (h->lastStep && *h->lastStep != last) steps.push_back(*h->lastStep - last), last = *h->lastStep;
  }
  ASSERT_GE(steps.size(), 5u);
  // Two frames at 60 a second are 33.3 ms.
  for (double s : steps) EXPECT_NEAR(s, 2000.0 / 60, 0.5);
}

TEST_F(KitchenTest, AfterAPauseTheHamsterMakesUpThePausedTimeInOneStep) {
  auto h = Hamster::create(world, 100, 100);
  frames(4);
  // trackTime is in seconds: the 3000 ms pause must leave it unchanged, and the first frame
  // afterwards must add nearly 3.
  const float t0 = h->skeletonData.state->current(0)->trackTime;
  eng::runtime().dispatch("pause");
  ms(3000);
  EXPECT_FLOAT_EQ(h->skeletonData.state->current(0)->trackTime, t0);
  eng::runtime().dispatch("resume");
  frames(1);
  EXPECT_GT(h->skeletonData.state->current(0)->trackTime - t0, 2.9f);
}

TEST_F(KitchenTest, TheHamsterRunsAndFliesFromWhereItStands) {
  auto h = Hamster::create(world, 100, 100);
  // Moved after creation, so the results show where each motion starts: the run goes 65 to the
  // left, 140 to 75, and the flight 500 to the left and 50 up, to -425 and 50.
  h->x = 140;
  h->run();
  ms(720);
  EXPECT_FLOAT_EQ(h->x, 75);
  EXPECT_EQ(h->skeletonData.state->current(0)->name(), "dead-tired");
  // Turned round on purpose, to show that throwAway() sets the direction itself.
  h->skeletonData.skeleton->group->xScale = -1;
  h->throwAway();
  EXPECT_FLOAT_EQ(h->skeletonData.skeleton->group->xScale, 1);
  EXPECT_EQ(h->skeletonData.state->current(0)->name(), "super-hamster");
  ms(1320);
  EXPECT_FLOAT_EQ(h->x, -425);
  EXPECT_FLOAT_EQ(h->y, 50);
}

TEST_F(KitchenTest, ARemovedHamsterLogsAndStopsItsFlight) {
  std::vector<std::string> lines;
  // The sink writes to the local `lines`, so it has to be taken off before the test returns.
  int sink = eng::addLogSink([&](const std::string& l) { lines.push_back(l); });
  auto h = Hamster::create(world, 100, 100);
  h->throwAway();
  ms(300);
  h->removeSelf();
  // The flight takes about 1300 ms and is cut off after 300, so this is a point on the way. A
  // motion still running would move x on during the wait.
  const float x = h->x;
  ms(1500);
  eng::removeLogSink(sink);
  EXPECT_FLOAT_EQ(h->x, x);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Hamster:Finalize"), 1);
}

// --- hamster wheel

TEST_F(KitchenTest, TheWheelSpinsUntilTurnedOffAndItsHamsterIsScaledTwice) {
  auto wheel = HamsterWheel::create(world, 200, 150, 0.5f);
  level->addObject(wheel);
  int offs = 0;
  wheel->turnOffCallback = [&](HamsterWheel&) { ++offs; };
  // The group stays at 0 and its parts carry the position: the wheel sits at 200 - 3, the hamster
  // at 200 - 25.
  EXPECT_EQ(wheel->x, 0);
  EXPECT_FLOAT_EQ(wheel->wheel->x, 197);
  EXPECT_FLOAT_EQ(wheel->hamster->x, 175);
  EXPECT_FLOAT_EQ(wheel->hamster->xScale, 0.5f);
  ms(2500);
  // 350 degrees a second, backwards, make -875 in 2.5 s. The tolerance of 10 is less than two
  // frames of turning.
  EXPECT_NEAR(wheel->wheel->rotation, -875, 10);
  wheel->turnOff();
  const float r = wheel->wheel->rotation;
  ms(1500);
  EXPECT_FLOAT_EQ(wheel->wheel->rotation, r);
  EXPECT_EQ(offs, 1);
}

// --- microwave

TEST_F(KitchenTest, TheMicrowavePulsesWhileOnAndIgnoresASecondSwitchTheSameWay) {
  auto m = Microwave::create(world, 200, 150, 0.5f);
  level->addObject(m);
  EXPECT_TRUE(m->offSprite->isVisible);
  EXPECT_TRUE(m->onSprite->isVisible);
  EXPECT_FLOAT_EQ(m->light->y, 230 + 800);
  // A new microwave already has its switch on while both pictures show. The call therefore changes
  // nothing, and the off picture stays until a real switch.
  m->turnOn();  // already counts as on
  EXPECT_TRUE(m->offSprite->isVisible) << "both pictures stay";
  float lo = 1, hi = 0;
  // About 2.2 s, during which the brightness must come near both ends. `lo` and `hi` start at the
  // opposite ends so that the first reading replaces them.
  for (int i = 0; i < 130; ++i) {
    frames(1);
    lo = std::min(lo, m->onSprite->alpha), hi = std::max(hi, m->onSprite->alpha);
  }
  EXPECT_LT(lo, 0.05f);
  EXPECT_GT(hi, 0.95f);
  // The sine runs from -1 to 1 and is mapped to 0 to 1: a sine of 0 gives half brightness.
  EXPECT_NEAR(m->onSprite->alpha, (std::sin(m->time) + 1) * 0.5, 1e-4);
  m->turnOff();
  // A pulse still running would raise the alpha again within these frames.
  frames(2);
  EXPECT_FLOAT_EQ(m->onSprite->alpha, 0);
  EXPECT_FALSE(m->onSprite->isVisible);
  m->turnOn();
  EXPECT_FALSE(m->offSprite->isVisible);
  EXPECT_TRUE(m->onSprite->isVisible);
}

TEST_F(KitchenTest, UnpluggingSwapsTheCableAndSwitchesOffUnlessTold) {
  struct Case {
    bool cableOnly, stillOn;
  };
  // With true just the cable changes and the microwave stays on; with false it is switched off
  // too.
  for (Case c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.cableOnly);
    auto m = Microwave::create(world, 200, 150, 0.5f);
    m->plugOff(c.cableOnly);
    EXPECT_TRUE(m->cable2->isVisible);
    EXPECT_FALSE(m->cable1->isVisible);
    EXPECT_EQ(m->turnedOn, c.stillOn);
  }
}

// --- mouse trap

TEST_F(KitchenTest, TheTrapGivesItsCheeseHalfASecondAfterItsUseOnce) {
  auto trap = MouseTrap::create(world, 200, 200, 0.3f);
  level->addObject(trap);
  standAt(200, 200);
  ASSERT_EQ(offered(), trap);
  press();
  // The waits end at 450 and 550 ms, on either side of the half second.
  ms(450);
  EXPECT_TRUE(trap->cheese);
  EXPECT_FALSE(arriving(MouseTrap::kItem));
  ms(100);
  EXPECT_FALSE(trap->cheese);
  EXPECT_TRUE(arriving(MouseTrap::kItem));
  standAt(200, 200);
  EXPECT_NE(offered(), trap);
}

TEST_F(KitchenTest, TheCheeseTimerIsDelayedByAPauseAndDroppedByAFlushOrTheTrapsRemoval) {
  enum class Then { Pause, Flush, Remove };
  for (Then then : {Then::Pause, Then::Flush, Then::Remove}) {
    SCOPED_TRACE(static_cast<int>(then));
    // The pause case ends with a cheese on its way to the bar, which must not count for the cases
    // after it.
    bar->clear();
    auto trap = MouseTrap::create(world, 200, 200, 0.3f);
    level->addObject(trap);
    trap->takeCheese();
    ms(200);
    if (then == Then::Pause) trackedTimers().pauseAllTimers();
    if (then == Then::Flush) trackedTimers().flushAllTimers();
    if (then == Then::Remove) trap->removeSelf();
    // 300 of the 500 ms were left, so a timer that was still running would have ended.
    ms(1000);
    EXPECT_FALSE(arriving(MouseTrap::kItem));
    if (then == Then::Pause) {
      trackedTimers().resumeAllTimers();
      // Enough for the 300 ms that remained, but not for a timer started again at 500.
      ms(350);
      EXPECT_TRUE(arriving(MouseTrap::kItem));
      trap->removeSelf();
    }
  }
}

// --- computer

TEST_F(KitchenTest, TheComputerShowsThePictureOfItsState) {
  struct Case {
    const char* state;
    bool broken, repaired, on;
  };
  // "lost" matches none of the pictures, so all three stay hidden.
  for (Case c : {Case{"broken", true, false, false}, Case{"fixed", false, true, false},
                 Case{"turnedOn", false, false, true}, Case{"lost", false, false, false}}) {
    for (int variant : {1, 2}) {
      SCOPED_TRACE(testing::Message() << c.state << " variant " << variant);
      auto comp = Computer::create(world, 500, 200, 0.3f, c.state, variant);
      EXPECT_EQ(comp->broken->isVisible, c.broken);
      EXPECT_EQ(comp->repaired->isVisible, c.repaired);
      EXPECT_EQ(comp->turnedOn->isVisible, c.on);
      EXPECT_EQ(variant == 1, comp->dyskietka2 != nullptr);
      comp->removeSelf();
    }
  }
}

TEST_F(KitchenTest, TheComputerTurnsOnOffIsFixedAndTakesItsMic) {
  auto comp = Computer::create(world, 500, 200, 0.3f, "broken", 2);
  int fixes = 0;
  comp->fixedCallback = [&](Computer&) { ++fixes; };
  comp->turnOn();
  EXPECT_TRUE(comp->turnedOn->isVisible);
  EXPECT_TRUE(comp->screen->isVisible);
  EXPECT_FALSE(comp->broken->isVisible);
  // Fixing works while the computer is on and replaces the switched-on picture as well.
  comp->fix();
  EXPECT_TRUE(comp->repaired->isVisible);
  EXPECT_FALSE(comp->turnedOn->isVisible);
  EXPECT_EQ(fixes, 1);
  comp->addMic();
  EXPECT_TRUE(comp->mic->isVisible);
  EXPECT_TRUE(comp->ready);
}

TEST_F(KitchenTest, TheFixedComputersFloppyIsTakenOnceWhenTheWorkEnds) {
  auto comp = Computer::create(world, 500, 200, 0.3f, "fixed", 1);
  level->addObject(comp);
  auto spotItem = comp->floppySpot->iparent();
  ASSERT_TRUE(spotItem);
  EXPECT_TRUE(spotItem->globalPos);
  // An unset intensity reads as 0 and fails the check instead of throwing.
  EXPECT_DOUBLE_EQ(spotItem->shineIntensity.value_or(0), 0.5);
  EXPECT_EQ(comp->iparent()->actionType, ActionType::PUSH);
  // The computer can be pushed from 43 left of its starting x of 500 to 200 right of it.
  EXPECT_FLOAT_EQ(comp->slide()->minX, 457);
  EXPECT_FLOAT_EQ(comp->slide()->maxX, 700);
  // Calls the spot directly, without the offer and the button. The checks at 1900 and 2050 ms then
  // enclose the end of the work.
  comp->floppySpot->use("gnome", worker);
  ms(1900);
  EXPECT_TRUE(comp->dyskietka2->isVisible);
  ms(150);
  EXPECT_FALSE(comp->dyskietka2->isVisible);
  EXPECT_TRUE(arriving(Computer::kItem));
}

}  // namespace
