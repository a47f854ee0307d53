// The lamp, the main frame, the spools, the bin and the treadmill on the test scene.
#include "sources/characters/Base/SkeletonStep.h"
#include "render/Sprite.h"
#include "sources/devices/Lamp/Lamp.h"
#include "sources/devices/MainFrame/MainFrame.h"
#include "sources/devices/Spools/Spools.h"
#include "sources/devices/Trash/Trash.h"
#include "sources/devices/Treadmill/Treadmill.h"
#include "sources/ui/Screen/Class.h"
#include "tests/sources/later/LaterFixture.h"

using namespace tiptoe;

namespace {

// Puts a machine at one fixed point and, where it has a use, works it as play does: the hero
// stands there, the device must be the one on offer, and a press starts the work. Flags, sprites
// and the inventory bar are read right after the press and again once simulated time has passed
// the end of the work, since some changes come at once and others only at the end. The spools and
// the treadmill need no hero and are simply stepped by frames.
constexpr float kX = 200, kY = 200;

struct MachinesTest : later_test::LaterFixture {
  // Returns the concrete type, so a test can create, register and keep the device in one
  // expression.
  template <class T>
  std::shared_ptr<T> place(std::shared_ptr<T> device) {
    level->addObject(device);
    return device;
  }
  void useAt(const eng::DisplayPtr& device) {
    standAt(kX, kY);
    // A failed assertion leaves only this helper, before the press; the calling test goes on.
    ASSERT_EQ(offered(), device);
    press();
  }
};

TEST_F(MachinesTest, ALampUsedTwiceEndsWhereItStartedItsPictureChangingAsEachActionEnds) {
  auto lamp = place(Lamp::create(world, kX, kY, 0.3f));
  EXPECT_EQ(lamp->iparent()->actionType, ActionType::USE);
  useAt(lamp);
  EXPECT_TRUE(lamp->enabled) << "the switch flips at once";
  EXPECT_FALSE(lamp->onSprite->isVisible);
  // Just past the 400 ms of work that the journal records.
  ms(420);
  EXPECT_TRUE(lamp->onSprite->isVisible);
  EXPECT_FALSE(lamp->offSprite->isVisible);
  useAt(lamp);
  EXPECT_FALSE(lamp->enabled);
  // The flag is already off while the lit picture stays until the work ends.
  EXPECT_TRUE(lamp->onSprite->isVisible);
  ms(420);
  EXPECT_FALSE(lamp->onSprite->isVisible);
  EXPECT_TRUE(lamp->offSprite->isVisible);
  EXPECT_EQ(worker->journal, (std::vector<std::string>{"doSth 400", "done", "doSth 400", "done"}));
}

// The floppy is in the bar before the first use, so switching on and inserting happen in the same
// piece of work.
TEST_F(MachinesTest, AMainFrameFedTheFloppyInItsFirstUseIsDoneInOneAction) {
  auto frame = place(MainFrame::create(world, kX, kY, 0.3f));
  give(MainFrame::kFloppy);
  useAt(frame);
  EXPECT_TRUE(has(MainFrame::kFloppy)) << "taken only when the work ends";
  ms(2050);
  EXPECT_TRUE(frame->enabled);
  EXPECT_TRUE(frame->floppyInserted);
  EXPECT_FALSE(has(MainFrame::kFloppy));
  EXPECT_TRUE(frame->lines->isVisible);
  EXPECT_FALSE(frame->floppy->isVisible);
  standAt(kX, kY);
  EXPECT_NE(offered(), frame) << "done";
}

TEST_F(MachinesTest, SwitchedOnWithoutTheFloppyItBlinksForOneAndThenNeedsIt) {
  auto frame = place(MainFrame::create(world, kX, kY, 0.3f));
  useAt(frame);
  ms(2050);
  ASSERT_TRUE(frame->enabled);
  EXPECT_FALSE(frame->floppyInserted);
  EXPECT_TRUE(frame->onGroup->isVisible);
  EXPECT_FALSE(frame->offSprite->isVisible);
  // The sign flips on the first frame past each half second.
  int flips = 0;
  // Compared once a frame. 125 frames are about 2083 ms, room for about four half-second periods,
  // and the lower bound of 3 allows for where in a period the count begins.
  bool shown = frame->floppy->isVisible;
  for (int i = 0; i < 125; ++i) {
    frames(1);
    if (frame->floppy->isVisible != shown) ++flips, shown = frame->floppy->isVisible;
  }
  EXPECT_GE(flips, 3);
  EXPECT_LE(flips, 4);
  ASSERT_TRUE(frame->iparent()->requiredItem);
  EXPECT_EQ(frame->iparent()->requiredItem->name, MainFrame::kFloppy);
  // Drops the entries of the switching on, so an empty journal below proves that no new work
  // began.
  worker->journal.clear();
  useAt(frame);
  EXPECT_TRUE(worker->journal.empty()) << "the hero only wonders";
  EXPECT_EQ(worker->thoughts, 1);
  ms(2100);
  give(MainFrame::kFloppy);
  useAt(frame);
  // As the required item the floppy goes at the press, unlike in a first use, where it stays in
  // the bar until the work ends. The floppyInserted flag still waits for that end.
  EXPECT_FALSE(has(MainFrame::kFloppy)) << "taken at once";
  EXPECT_FALSE(frame->floppyInserted);
  ms(2050);
  EXPECT_TRUE(frame->floppyInserted);
  EXPECT_TRUE(frame->lines->isVisible);
}

TEST_F(MachinesTest, TheSpoolsTurnTogetherAndNotWhilePaused) {
  auto spools = place(Spools::create(world, kX, kY, 0.3f));
  frames(60);
  // 70 degrees per second of the spools' own time, so about 70 after these 60 frames.
  EXPECT_NEAR(spools->spools[0]->rotation, 70 * spools->time, 0.01);
  EXPECT_NEAR(spools->time, 1.0, 0.05);
  EXPECT_FLOAT_EQ(spools->spools[0]->rotation, spools->spools[1]->rotation);
  const float turned = spools->spools[0]->rotation;
  eng::runtime().dispatch("pause");
  frames(60);
  EXPECT_FLOAT_EQ(spools->spools[0]->rotation, turned);
  eng::runtime().dispatch("resume");
  frames(2);
  // Two frames turn about 2.3 degrees, under the limit of 3.5; making up the pause would add about
  // 70.
  EXPECT_LT(spools->spools[0]->rotation - turned, 3 * 70.0f / 60) << "no time made up";
}

TEST_F(MachinesTest, TheBinGivesItsMicrophoneOnceAndNotWhenRemovedMeanwhile) {
  auto bin = place(Trash::create(world, kX, kY, 0.3f));
  useAt(bin);
  ms(2050);
  // Accepts a microphone still on its way to the bar as well as one already in it.
  EXPECT_TRUE(arriving(Trash::kItem));
  EXPECT_TRUE(bin->emptySprite->isVisible);
  EXPECT_FALSE(bin->fullSprite->isVisible);
  standAt(kX, kY);
  EXPECT_NE(offered(), bin);
  // The first microphone has to go, or the last check would find it.
  bar->clear();

  auto other = place(Trash::create(world, kX, kY, 0.3f));
  useAt(other);
  ms(1000);
  // Removed 1000 ms into the work; the wait then runs to 2500 ms, past the 2050 by which the first
  // bin had given its item.
  other->removeSelf();
  ms(1500);
  EXPECT_FALSE(arriving(Trash::kItem));
}

TEST_F(MachinesTest, TheTreadmillRunsUntilSwitchedOff) {
  auto mill = place(Treadmill::create(world, kX, kY, 0.3f));
  EXPECT_TRUE(mill->treadmill->isPlaying());
  std::vector<int> seen;
  for (int i = 0; i < 30; ++i) {
    frames(1);
    // Records a picture number only when it changes, so the list's length counts changes over half
    // a second, plus the starting picture.
    if (seen.empty() || seen.back() != mill->treadmill->frame()) seen.push_back(mill->treadmill->frame());
  }
  EXPECT_GE(seen.size(), 6u) << "several passes";
  mill->switchOff();
  const int at = mill->treadmill->frame();
  frames(30);
  EXPECT_FALSE(mill->treadmill->isPlaying());
  EXPECT_EQ(mill->treadmill->frame(), at);
}

}  // namespace
