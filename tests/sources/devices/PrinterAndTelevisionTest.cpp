// The printer (paper and connection, then one print; its clock goes with it) and the
// television (switching, the carrot's wobble, toppling into its burst) with its cable.
#include <memory>

#include "DeviceFixture.h"
#include "anim/Tween.h"
#include "sources/devices/printer/Printer.h"
#include "sources/devices/tv/Television.h"
#include "sources/effects/BurstSounds.h"
#include "sources/other/interactive_item.h"
#include "sources/sharedData.h"
#include "sources/ui/Inventory/Inventory.h"

using namespace device_test;
using tiptoe::Printer;
using tiptoe::Television;

namespace {

// The inventory is published through sharedData, where the code under test can find it, and a
// runtime listener counts "explosion" events. That count starts at zero for each test but not for
// each case inside one, so a test that loops over cases must zero it itself.
struct Machines : DeviceFixture {
  std::shared_ptr<tiptoe::Inventory> bar;
  int explosions = 0;
  void SetUp() override {
    DeviceFixture::SetUp();
    bar = tiptoe::Inventory::create(nullptr, 0, 90, 1);
    tiptoe::sharedData().inventory = bar;
    eng::runtime().add("explosion", [this](eng::Event&) {
      ++explosions;
      return false;
    });
  }
  // Undoes SetUp in reverse: the shared reference to the inventory goes first, then the fixture's
  // own, and only then does the base fixture come down.
  void TearDown() override {
    tiptoe::sharedData().inventory.reset();
    bar.reset();
    DeviceFixture::TearDown();
  }
  std::shared_ptr<Printer> printer() {
    auto p = Printer::create(world, 0, 0, 0.32f);
    level->addObject(p);
    return p;
  }
  // Waits 1.5 s after adding the paper, so the timings a test measures start after that wait and
  // not at the add.
  void carryPaper() {
    bar->addItem("images/UI/INV/kartka.png", Printer::kPaper, true);
    ms(1500);
  }
};

// Printing needs both conditions, so the table holds the pair together and each one alone. When
// both hold, the paper goes first and the connection second, so the connection is what completes
// the pair.
TEST_F(Machines, APrinterPrintsOnceWithin2SecondsOfHavingPaperAndAConnection) {
  struct Case {
    const char* what;
    bool paper, connected;
    bool prints;
  } cases[] = {
      {"paper and connection", true, true, true},
      {"paper, no connection", true, false, false},
      {"connection, no paper", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = printer();
    int prints = 0, readies = 0;
    // Both callbacks write to counters local to this pass, which is one reason the printer is
    // removed before the pass ends.
    p->printCallback = [&](Printer&) { ++prints; };
    p->readyCallback = [&](Printer&) { ++readies; };
    if (c.paper) {
      carryPaper();
      standAt(0, 0);
      ASSERT_EQ(offered(), p);
      press();
      // Pressing starts a 2000 ms job for the hero. The paper leaves the inventory at the press,
      // but the printer counts it as loaded only when the job ends, so the 2100 ms wait below
      // passes that end by 100 ms.
      EXPECT_EQ(worker->journal.back(), "doSth 2000");
      EXPECT_FALSE(bar->contains(Printer::kPaper)) << "used up at once";
      EXPECT_FALSE(p->paperReady()) << "only once the hero's work is done";
      ms(2100);
      EXPECT_TRUE(p->paperReady());
      frame();
      EXPECT_EQ(offered(), p) << "stays usable";
    }
    if (c.connected) p->connect();
    // No time passes between connecting and these checks: becoming ready and its callback come at
    // once with the second condition, while the print itself comes later, within 2 seconds (2050
    // ms with the margin).
    EXPECT_EQ(p->ready(), c.prints);
    EXPECT_EQ(readies, c.prints ? 1 : 0);
    ms(2050);
    EXPECT_EQ(prints, c.prints ? 1 : 0);
    EXPECT_EQ(p->printed(), c.prints);
    // Five more spans of 2 seconds, enough for a clock that keeps running to print again if
    // nothing held it back.
    ms(10000);
    EXPECT_EQ(prints, c.prints ? 1 : 0) << "never twice";
    // Each pass puts its printer at 0, 0. One left over would still be on offer there and could be
    // the one the next pass finds.
    p->removeSelf();
    frame();
  }
}

TEST_F(Machines, APrinterWithoutPaperSelectedIsNotUsed) {
  auto p = printer();
  bar->addItem("images/UI/INV/ser.png", "ser", true);
  ms(1500);
  standAt(0, 0);
  press();
  // With the wrong item carried, the press earns a thought and not a job: the journal stays empty,
  // so no work was begun that could load the printer later.
  EXPECT_EQ(worker->thoughts, 1);
  EXPECT_TRUE(worker->journal.empty());
  EXPECT_FALSE(p->paperReady());
}

TEST_F(Machines, ARemovedPrinterStopsItsClockAndIgnoresTheWorkInProgress) {
  auto p = printer();
  // The handle is copied before the removal so that the same clock can be looked up again
  // afterwards.
  const eng::Timer clock = p->printClock();
  ASSERT_TRUE(tiptoe::trackedTimers().tracks(clock));
  int prints = 0;
  p->printCallback = [&](Printer&) { ++prints; };
  carryPaper();
  standAt(0, 0);
  press();
  // The connection is made while the hero is still at work, so only the paper is outstanding.
  // Removal comes 500 ms into the 2000 ms job; the 6000 ms wait then covers the job's end and
  // several 2 second rounds in which a print could have come.
  p->connect();
  ms(500);
  p->removeSelf();
  EXPECT_FALSE(tiptoe::trackedTimers().tracks(clock)) << "the endless clock went with it";
  ms(6000);
  EXPECT_FALSE(p->paperReady());
  EXPECT_EQ(prints, 0);
}

TEST_F(Machines, ThePrinterAndTheTelevisionBurstInTheirOwnPuffWithABang) {
  auto p = printer();
  auto effects = eng::newGroup(level->mainView.get());
  // Only the printer is given a parent for its effect. The television keeps its default and puffs
  // in the group it was created in, which is what tells the two apart below. The entries in vents
  // follow the order of the explosions.
  p->effectparent = effects;
  int hooks = 0;
  p->explodeCallback = [&](Printer&) { ++hooks; };
  p->explode();
  auto set = Television::create(world, 200, 0, 0.32f);
  set.television->explodeCallback = [&](Television&) { ++hooks; };
  set.television->explode();
  auto& vents = tiptoe::sharedData().vents;
  ASSERT_EQ(vents.size(), 2u);
  EXPECT_EQ(vents[0]->parent(), effects.get()) << "the printer's puff goes where its scene said";
  EXPECT_FLOAT_EQ(vents[0]->config().particleScale, 2);
  EXPECT_EQ(vents[1]->parent(), world.get());
  EXPECT_FLOAT_EQ(vents[1]->config().particleScale, 1.5f);
  EXPECT_EQ(explosions, 2);
  EXPECT_EQ(hooks, 2);
  EXPECT_EQ(sounds, (std::vector<std::string>{tiptoe::BurstSounds::kBomb, tiptoe::BurstSounds::kBomb}));
  // A burst is heard as a sound but is not recorded among the noises.
  EXPECT_TRUE(noises.empty());
  EXPECT_FALSE(set.television->turnedOn()) << "dark after its burst";
}

TEST_F(Machines, TheTelevisionIsMadeWithItsCableAndTableBelowIt) {
  auto set = Television::create(world, 100, 50, 0.5f);
  ASSERT_EQ(world->numChildren(), 4);  // the hero first
  // Children are drawn in index order, so the cable lies at the back, the extra group over it and
  // the television in front.
  EXPECT_EQ(world->child(1).get(), set.cable.get());
  EXPECT_EQ(world->child(2).get(), set.extra.get());
  EXPECT_EQ(world->child(3).get(), set.television.get());
  EXPECT_FLOAT_EQ(set.cable->x, 92);
  EXPECT_FLOAT_EQ(set.cable->y, 167);
  EXPECT_FLOAT_EQ(set.cable->xScale, 0.5f);
  EXPECT_FLOAT_EQ(set.television->xScale, 0.5f);
  EXPECT_EQ(set.extra->numChildren(), 0);
  EXPECT_TRUE(set.television->turnedOn());
  EXPECT_FALSE(set.cable->unplugged->isVisible);
  set.cable->turnOff();
  EXPECT_TRUE(set.cable->unplugged->isVisible);
  EXPECT_FALSE(set.cable->plugged->isVisible);
  // The cable's item: offered 80 left of and 20 below the cable, glowing twice as strong.
  level->addObject(set.cable);
  auto item = set.cable->iparent();
  ASSERT_TRUE(item);
  EXPECT_EQ(item->shineIntensity, 2.0);
  standAt(set.cable->x - 80, set.cable->y + 20);
  EXPECT_EQ(offered(), set.cable);
  int actions = 0;
  press();
  EXPECT_EQ(actions, 0);
  // The lambda both counts and answers: the first call raises the count to 1, and 1 > 0 gives
  // true, which disables the item. The earlier press, made with no action set, left the item
  // enabled, or this one could not have reached the action.
  set.cable->action = [&](tiptoe::TvCable&) { return ++actions > 0; };
  press();
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(item->disabled) << "the scene's action answered true";
}

TEST_F(Machines, TheTelevisionSwitchesOffAndOnAndACallInTheSameStateDoesNothing) {
  auto tv = Television::create(world, 0, 0, 0.5f).television;
  tv->turnOn();
  ms(200);
  EXPECT_FLOAT_EQ(tv->pictureGroup->alpha, 1);
  tv->turnOff();
  // 60 ms falls inside the fade, so the alpha must lie strictly between its ends; 100 ms more
  // takes it to 0.
  ms(60);
  EXPECT_GT(tv->pictureGroup->alpha, 0.2f);
  EXPECT_LT(tv->pictureGroup->alpha, 0.8f);
  ms(100);
  EXPECT_FLOAT_EQ(tv->pictureGroup->alpha, 0);
  EXPECT_FALSE(tv->turnedOn());
  tv->pictureGroup->alpha = 0.5f;  // a second turnOff starts no fade
  tv->turnOff();
  ms(200);
  EXPECT_FLOAT_EQ(tv->pictureGroup->alpha, 0.5f);
  // The fade in ends at full alpha even though it starts from the 0.5 set by hand.
  tv->turnOn();
  ms(200);
  EXPECT_FLOAT_EQ(tv->pictureGroup->alpha, 1);
}

TEST_F(Machines, TheCarrotWobblesForEverFromSideToSideUntilTheSetGoes) {
  auto tv = Television::create(world, 0, 0, 0.5f).television;
  // Both start outside the expected 0.6 to 1, so the first sample replaces them.
  float lowest = 2, highest = 0;
  // Sixty samples 100 ms apart watch 6 seconds of wobble. The rotation swings 60 degrees either
  // side of 45, from -15 to 105, with 0.01 allowed for rounding.
  for (int i = 0; i < 60; ++i) {
    ms(100);
    lowest = std::min(lowest, tv->carrot->xScale);
    highest = std::max(highest, tv->carrot->xScale);
    EXPECT_GE(tv->carrot->rotation, 45 - 60 - 0.01f);
    EXPECT_LE(tv->carrot->rotation, 45 + 60 + 0.01f);
  }
  EXPECT_LT(lowest, 0.65f) << "squeezed to 0.6 on one side";
  EXPECT_GT(highest, 0.95f) << "and stretched to 1 on the other";
  // Compared with the count after removal and not with zero, since other tweens may be running
  // too.
  const size_t before = eng::transition().active();
  tv->removeSelf();
  ms(1000);
  EXPECT_LT(eng::transition().active(), before) << "the wobble stopped with the set";
}

TEST_F(Machines, AToppledTelevisionLandsTurnedAndBurstsOnce) {
  struct Case {
    const char* what;
    bool removedMidFall;
  } cases[] = {{"falls and bursts", false}, {"removed while falling", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    explosions = 0;
    auto tv = Television::create(world, 100, 50, 0.5f).television;
    tv->fallDown();
    tv->fallDown();  // a second push changes nothing
    // Caught in mid-fall: the set is already turning but has not burst, so a removal here must
    // cancel the burst still to come.
    ms(250);
    EXPECT_GT(tv->rotation, 10);
    if (c.removedMidFall) tv->removeSelf();
    ms(300);
    if (!c.removedMidFall) {
      // Landing values for this start and scale: 40 right of x 100 and 135 below y 50.
      EXPECT_FLOAT_EQ(tv->rotation, 190);
      EXPECT_FLOAT_EQ(tv->x, 140);
      EXPECT_FLOAT_EQ(tv->y, 185);
    }
    EXPECT_EQ(explosions, c.removedMidFall ? 0 : 1);
    // Waits on for a second burst, which the repeated push could have caused, or a late one from
    // the removed set.
    ms(600);
    EXPECT_EQ(explosions, c.removedMidFall ? 0 : 1);
  }
}

}  // namespace
