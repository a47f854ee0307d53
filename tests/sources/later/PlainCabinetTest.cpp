// The plain cabinet on the test scene: offered by its owner, the hero's work shows the hole and
// leaves it closed; another user has the hero open it for good, and then the hero is put inside
// and brought out again; a cabinet removed before the move leaves the hero where it is.
#include "sources/devices/PlainCabinet/PlainCabinet.h"
#include "sources/other/interactive_item.h"
#include "tests/sources/later/LaterFixture.h"

using namespace tiptoe;

namespace {

struct PlainCabinetTest : later_test::LaterFixture {
  eng::GroupPtr outer, inner;
  std::shared_ptr<PlainCabinet> cabinet;
  std::vector<bool> opened;
  void SetUp() override {
    LaterFixture::SetUp();
    outer = eng::newGroup(world.get());
    inner = eng::newGroup(world.get());
    cabinet = PlainCabinet::create(world, 200, 150, outer, inner);
    cabinet->openCallback = [this](PlainCabinet&, bool byHero) { opened.push_back(byHero); };
    level->addObject(cabinet);
    auto item = level->addInteractiveItem(cabinet, 50);
    item->addUser("lizard");
  }
  void TearDown() override {
    cabinet.reset();
    outer.reset();
    inner.reset();
    LaterFixture::TearDown();
  }
};

TEST_F(PlainCabinetTest, BuiltInvisibleFromRectanglesWithItsHoleHidden) {
  EXPECT_FALSE(cabinet->isVisible);
  EXPECT_FLOAT_EQ(cabinet->pane->alpha, 0.25f);
  EXPECT_FLOAT_EQ(cabinet->base->y, 100);
  EXPECT_FALSE(cabinet->circle->isVisible);
}

TEST_F(PlainCabinetTest, TheHerosWorkShowsTheHoleButLeavesItClosed) {
  standAt(200, 150);
  press();
  ms(2050);
  EXPECT_TRUE(cabinet->circle->isVisible);
  EXPECT_FALSE(cabinet->open);
  EXPECT_EQ(opened, (std::vector<bool>{true}));
}

TEST_F(PlainCabinetTest, OpenedThroughAnotherUserTheHeroGoesInAndComesOut) {
  auto lizard = game_test::TestCharacter::make(world.get(), 200, 150, "lizard");
  EXPECT_FALSE(cabinet->use("lizard", lizard));
  EXPECT_EQ(worker->journal, (std::vector<std::string>{"goTo 200"}));
  worker->arrive();
  ms(2050);
  EXPECT_TRUE(cabinet->open);
  EXPECT_TRUE(cabinet->iparent()->jumpUse());
  EXPECT_EQ(opened, (std::vector<bool>{false}));
  EXPECT_TRUE(cabinet->use("gnome", worker));
  ms(250);
  EXPECT_EQ(worker->parent(), inner.get());
  cabinet->getOut(worker);
  EXPECT_EQ(worker->parent(), outer.get());
}

TEST_F(PlainCabinetTest, ACabinetRemovedBeforeTheMoveLeavesTheHeroOutside) {
  cabinet->getInside(worker);
  ms(100);
  cabinet->removeSelf();
  ms(300);
  EXPECT_EQ(worker->parent(), world.get());
}

}  // namespace
