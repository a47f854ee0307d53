// The glass case: with the pick selected the hero picks its lock through the panel, and the
// open lock gives the sun planet for the pick and leaves the case open and used.
#include <memory>

#include "OpenersFixture.h"
#include "sources/items/GlassCase/GlassCase.h"
#include "sources/other/interactive_item.h"
#include "tests/sources/minigames/PanelPlayer.h"

using namespace tiptoe;
using namespace opener_test;

namespace {

struct GlassCaseTest : OpenersFixture {
  std::shared_ptr<GlassCase> glassCase;
  void SetUp() override {
    OpenersFixture::SetUp();
    glassCase = GlassCase::create(world, 200, 150);
    level->addObject(glassCase);
  }
  void TearDown() override {
    // The case is let go before the base fixture takes down the level and the world it stands in.
    glassCase.reset();
    OpenersFixture::TearDown();
  }
  void use() {
    standAt(200, 150);
    // The button acts on the offered object, so this makes sure that the press reaches the case
    // and not something else nearby.
    ASSERT_EQ(offered(), glassCase);
    press();
    ms(400);
  }
};

}  // namespace

TEST_F(GlassCaseTest, OfferedWithinFiftyUnitsTheWholeCaseGlowingAndThePickRequired) {
  auto item = glassCase->iparent();
  ASSERT_TRUE(item);
  EXPECT_FLOAT_EQ(item->radius, GlassCase::kRadius);
  EXPECT_EQ(item->groupAvatar, glassCase);
  ASSERT_TRUE(item->requiredItem);
  EXPECT_EQ(item->requiredItem->name, "pickLock");
  EXPECT_TRUE(glassCase->closed->isVisible);
  EXPECT_FALSE(glassCase->open->isVisible);
}

TEST_F(GlassCaseTest, WithoutThePickSelectedTheHeroOnlyThinks) {
  give("rope");
  use();
  EXPECT_FALSE(glassCase->game);
  EXPECT_EQ(worker->thoughts, 1);
  // The rope came first and keeps the selection, so the pick lands in the bar unselected. Carrying
  // it must not be enough to open the lock.
  give("pickLock");
  bar->moveItemToPos(*bar->getItems().back(), 1);  // the pick is carried but not selected
  ASSERT_FALSE(bar->isSelected("pickLock"));
  use();
  EXPECT_FALSE(glassCase->game);
}

TEST_F(GlassCaseTest, PickingTheLockGivesTheSunForThePickAndUsesTheCaseUp) {
  give("pickLock");
  use();
  ASSERT_TRUE(glassCase->game);
  // Held separately because the case drops its own reference when it is removed, and the panel's
  // state is still checked after that.
  auto lock = glassCase->game;
  EXPECT_EQ(MiniGame::openNow(), lock);
  standAt(200, 150);
  panel_test::pickTheLock(*lock);
  // Picking the lock does not open the case at once: it is still shut here and open within the
  // next 1100 ms. The wait of 1600 ms after that lets the sun land in the bar.
  EXPECT_FALSE(glassCase->isOpen());
  ms(1100);
  EXPECT_TRUE(glassCase->isOpen());
  EXPECT_TRUE(glassCase->closed->removed());
  EXPECT_TRUE(glassCase->open->isVisible);
  ms(1600);
  EXPECT_TRUE(bar->contains("slonce"));
  EXPECT_FALSE(bar->contains("pickLock")) << "the pick is used up";
  // The hero is put back at the case, so that distance cannot be the reason it is not offered.
  standAt(200, 150);
  EXPECT_NE(offered(), glassCase) << "used for good";
  EXPECT_FALSE(lock->removed()) << "the finished panel stays, hidden, while the case is there";
  EXPECT_FALSE(lock->touchable());

  glassCase->removeSelf();
  EXPECT_TRUE(lock->removed()) << "and goes with the case";
  EXPECT_FALSE(glassCase->game);
}

TEST_F(GlassCaseTest, ACaseRemovedWhileItsLockIsOpenTakesThePanelWithIt) {
  give("pickLock");
  use();
  auto lock = glassCase->game;
  ASSERT_TRUE(lock);
  panel_test::pickTheLock(*lock);
  // Removed in the gap between the lock being picked and the case opening, which takes at most
  // 1100 ms in the test above. Waiting 2000 ms gives a leftover delayed step time to run, and it
  // must change nothing in the bar.
  glassCase->removeSelf();
  ms(2000);
  EXPECT_TRUE(lock->removed());
  EXPECT_TRUE(bar->contains("pickLock")) << "nothing was given or taken";
  EXPECT_FALSE(bar->contains("slonce"));
}
