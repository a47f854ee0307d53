// The grain bowl, the pouf with its book and toy sheep, the floating star, and the swings of
// the broken shovel and the fishing rod, on the devices' test scene.
#include <algorithm>

#include "anim/Tween.h"
#include "files/Random.h"
#include "physics/Physics.h"
#include "sources/characters/Sheep/Sheep.h"
#include "sources/items/Grain/Class.h"
#include "sources/items/Star/Star.h"
#include "sources/items/bookStack.h"
#include "sources/items/brokenShovel.h"
#include "sources/items/fishingrod.h"
#include "sources/other/Platform/Class.h"
#include "sources/other/SkeletonEffects/Controller.h"
#include "tests/sources/later/LaterFixture.h"

using namespace tiptoe;

namespace {

// Plays the items on a headless scene in simulated time: a test places an item, lets the worker
// act on it through offered() and press(), moves time on with frame() or ms(), then reads the
// item's parts and the journal, sounds and noises the fixture recorded. Work takes time, so
// several checks sit just before and just after its end. The pouf and the star have derived
// fixtures, one with the worker standing at a ready pouf, the other with physics running. The
// tools are swung directly, without the worker.
struct SmallItemsTest : later_test::LaterFixture {};

// --- grain bowl

TEST_F(SmallItemsTest, TheGrainBowlGivesGrainOnceAfterHalfASecondsWork) {
  auto bowl = GrainBowl::create(world, 200, 200, 0.32f);
  level->addObject(bowl);
  ASSERT_TRUE(bowl->iparent());
  EXPECT_EQ(bowl->avatar, bowl->grain) << "the full bowl glows";
  EXPECT_FALSE(bowl->bowl->isVisible);
  EXPECT_FLOAT_EQ(bowl->bowl->y, 3);
  standAt(240, 200);
  EXPECT_EQ(offered(), bowl) << "offered within 50";
  press();
  EXPECT_EQ(worker->journal, (std::vector<std::string>{"doSth 500"}));
  EXPECT_TRUE(bowl->grain->isVisible) << "nothing changes before the work ends";
  // 470 ms is still inside the 500 ms of work and 40 more make 510, so the two checks pin the
  // hand-over to that short window.
  ms(470);
  EXPECT_FALSE(arriving(GrainBowl::kItem));
  ms(40);
  EXPECT_TRUE(arriving(GrainBowl::kItem));
  EXPECT_TRUE(bowl->bowl->isVisible);
  EXPECT_FALSE(bowl->grain->isVisible);
  frame();
  EXPECT_NE(offered(), bowl) << "used once";
  // At 510 ms the grain is only on its way; the bar is read after time for it to get there. A size
  // of one also shows the bowl gave a single item.
  ms(1500);
  EXPECT_EQ(bar->getItems().size(), 1u);
  EXPECT_EQ(bar->getItems()[0]->filename, GrainBowl::kIcon);
}

// --- pouf

struct PoufTest : SmallItemsTest {
  // Positions expected in the pouf tests are offsets from this point, with smaller y being higher
  // up.
  static constexpr float kX = 300, kY = 250;
  std::shared_ptr<BookStack> pouf;
  void SetUp() override {
    SmallItemsTest::SetUp();
    pouf = BookStack::create(world, kX, kY, 0.32f);
    level->addObject(pouf);
    standAt(kX, kY);
  }
  void TearDown() override {
    // Let go of the pouf before the base fixture takes its scene down; as a member it would
    // otherwise live on until the fixture itself is destroyed.
    pouf.reset();
    SmallItemsTest::TearDown();
  }
  // Runs a frame before asking, so each call also moves simulated time on.
  bool offeredPouf() {
    frame();
    return offered() == pouf;
  }
  bool offeredSheep() {
    frame();
    return offered() == pouf->sheep;
  }
  // The pouf's item, used by the player with `item` selected (none: nothing selected).
  void useWith(const std::string& item) {
    if (!item.empty()) give(item);
    // A failed ASSERT leaves only this helper: the press is skipped, but the calling test carries
    // on.
    ASSERT_TRUE(offeredPouf());
    press();
  }
};

// The pouf object stays at 0, 0 and its item carries the place as an offset, while the platform
// and the sheep hold full coordinates: with the pouf at 300, 250 the platform is at 290, 218 and
// the sheep at 282, 230.
TEST_F(PoufTest, ItIsOfferedAtItsPointWithItsPlatformOnTopAndTheSheepHidden) {
  auto item = pouf->iparent();
  ASSERT_TRUE(item);
  EXPECT_FLOAT_EQ(pouf->x, 0);
  EXPECT_FLOAT_EQ(pouf->y, 0);
  EXPECT_FLOAT_EQ(item->offsetX, kX);
  EXPECT_FLOAT_EQ(item->offsetY, kY);
  EXPECT_TRUE(item->useOffset);
  EXPECT_EQ(item->menuOffsetX, -20);
  EXPECT_EQ(item->menuOffsetY, -130);
  EXPECT_EQ(item->actionType, ActionType::USE);
  EXPECT_EQ(item->groupAvatar, pouf);
  ASSERT_TRUE(pouf->platform);
  EXPECT_FLOAT_EQ(pouf->platform->x, kX - 10);
  EXPECT_FLOAT_EQ(pouf->platform->y, kY - 32);
  EXPECT_FLOAT_EQ(pouf->platform->width(), 30);
  EXPECT_FLOAT_EQ(pouf->platform->height(), 5);
  EXPECT_TRUE(pouf->platform->pObjectID);
  // Bodies in this list are switched together with the scene's; the star test below checks that
  // the star's body stays out of it.
  EXPECT_NE(std::find(level->physicsBodies.begin(), level->physicsBodies.end(), pouf->platform->body()),
            level->physicsBodies.end());
  EXPECT_FALSE(pouf->sheep->isVisible);
  EXPECT_FLOAT_EQ(pouf->sheep->x, kX - 18);
  EXPECT_FLOAT_EQ(pouf->sheep->y, kY - 20);
  auto sheepItem = pouf->sheep->iparent();
  ASSERT_TRUE(sheepItem);
  // Pouf and sheep share one spot, so the hidden sheep's item has to be off for the pouf to be the
  // one offered.
  EXPECT_TRUE(sheepItem->disabled);
  EXPECT_EQ(sheepItem->skeletonAvatar, SkeletonEffects::highlightOf(*pouf->sheep->skeleton));
  EXPECT_TRUE(offeredPouf());
}

TEST_F(PoufTest, NothingOrAWrongItemSelectedStumpsTheUserAndLeavesThePoufUsable) {
  for (const char* selected : {"", "cheese"}) {
    SCOPED_TRACE(selected);
    // Both rounds use the same worker; without the reset the second would count two thoughts.
    worker->thoughts = 0;
    worker->journal.clear();
    useWith(selected);
    EXPECT_EQ(worker->thoughts, 1) << "an empty thought bubble";
    EXPECT_TRUE(worker->journal.empty()) << "no work";
    // Cleared by hand, so that a busy worker cannot be what keeps the pouf from being offered.
    worker->isBusy = false;
    EXPECT_TRUE(offeredPouf());
    EXPECT_FALSE(pouf->book);
    EXPECT_FALSE(pouf->sheep->isVisible);
  }
}

TEST_F(PoufTest, ABookMakesAHigherStepAndThePoufTakesNothingMore) {
  useWith(BookStack::kBookItem);
  EXPECT_EQ(worker->journal, (std::vector<std::string>{"doSth 1000"}));
  EXPECT_FALSE(pouf->book) << "laid when the work ends";
  ms(1010);
  ASSERT_TRUE(pouf->book);
  EXPECT_FLOAT_EQ(pouf->book->x, kX - 22);
  EXPECT_FLOAT_EQ(pouf->book->y, kY - 40);
  EXPECT_FLOAT_EQ(pouf->book->xScale, 0.32f);
  ASSERT_TRUE(pouf->bookPlatform);
  // At 287, 205 against the lower platform's 290, 218: the book raises the step by 13 units.
  EXPECT_FLOAT_EQ(pouf->bookPlatform->x, kX - 13);
  EXPECT_FLOAT_EQ(pouf->bookPlatform->y, kY - 45);
  EXPECT_TRUE(pouf->bookPlatform->pObjectID);
  EXPECT_NE(pouf->bookPlatform->pObjectID, pouf->platform->pObjectID);
  EXPECT_NE(std::find(level->physicsBodies.begin(), level->physicsBodies.end(), pouf->bookPlatform->body()),
            level->physicsBodies.end());
  EXPECT_FALSE(has(BookStack::kBookItem)) << "used up";
  // A pouf is offered even with a wrong item selected, as the test above shows, so a refusal here
  // comes from the book lying on it.
  give(BookStack::kSheepItem);
  EXPECT_FALSE(offeredPouf()) << "no sheep on a pouf with a book";
}

TEST_F(PoufTest, TheSheepGoesOnAndComesBackAndSqueaksOnlyWhileItShows) {
  // Calls the platform's landing handler directly, so no body has to fall onto it.
  auto land = [&] { pouf->platform->onLanding(*pouf->platform); };
  land();
  EXPECT_TRUE(sounds.empty());
  EXPECT_TRUE(noises.empty()) << "no sheep, no squeak";

  useWith(BookStack::kSheepItem);
  EXPECT_EQ(worker->journal, (std::vector<std::string>{"doSth 1000"}));
  ms(1010);
  EXPECT_TRUE(pouf->sheep->isVisible);
  EXPECT_FALSE(has(BookStack::kSheepItem)) << "used up";
  EXPECT_FALSE(offeredPouf()) << "the pouf's item is off while the sheep sits on it";
  EXPECT_TRUE(offeredSheep());

  land();
  EXPECT_EQ(sounds, std::vector<std::string>{Sheep::kHornSound});
  EXPECT_EQ(noises, std::vector<double>{1.0});

  worker->journal.clear();
  // The sheep is now the offered item, so this press takes it back instead of using the pouf.
  press();
  EXPECT_EQ(worker->journal, (std::vector<std::string>{"doSth 500"}));
  ms(510);
  EXPECT_FALSE(pouf->sheep->isVisible);
  EXPECT_TRUE(arriving(BookStack::kSheepItem));
  EXPECT_TRUE(pouf->sheep->iparent()->disabled);
  EXPECT_TRUE(offeredPouf()) << "usable again";
  ms(1500);
  EXPECT_EQ(bar->getItems().back()->filename, BookStack::kSheepIcon);

  // Drop the records of the earlier squeak, or the checks for silence would find it.
  sounds.clear();
  noises.clear();
  land();
  EXPECT_TRUE(sounds.empty());
  EXPECT_TRUE(noises.empty()) << "taken back, it stays quiet";
}

TEST_F(PoufTest, RemovedWhileTheUserWorksItChangesNothing) {
  useWith(BookStack::kBookItem);
  // The fixture's shared pointer keeps the removed pouf readable, so the test can see that the end
  // of the work laid no book.
  pouf->removeSelf();
  ms(1010);
  EXPECT_FALSE(pouf->book);
  EXPECT_TRUE(has(BookStack::kBookItem)) << "the book is not used up";
}

// --- star

struct StarTest : SmallItemsTest {
  void SetUp() override {
    SmallItemsTest::SetUp();
    eng::physics().setGravity(0, 30);
    eng::physics().start();
  }
  // A weightless body of a character by that name, moving right through (x, y).
  std::shared_ptr<game_test::TestCharacter> runner(const std::string& name, float x, float y) {
    // Starts 40 units to the left, which at a speed of 300 is covered in about 8 frames.
    auto c = game_test::TestCharacter::make(world.get(), x - 40, y, name);
    eng::Body b = eng::physics().addBody(*c, eng::BodyType::Dynamic, {eng::FixtureDef::box(14, 35).withFilter(32, 65525)});
    // SetUp turned gravity on; without this the runner would drop away from its line through the
    // star.
    b.setGravityScale(0);
    b.setLinearVelocity(300, 0);
    return c;
  }
};

TEST_F(StarTest, ItBobsThreeUnitsAboveAndBelowItsPlace) {
  // A fixed seed makes the run repeatable.
  eng::random().seed(3);
  auto star = Star::create(world, 200, 100, 0.3f);
  EXPECT_FLOAT_EQ(star->xScale, 0.3f);
  EXPECT_EQ(star->parent(), world.get());
  float lo = 100, hi = 100;
  double firstMove = -1;
  for (int i = 0; i < 60 * 5; ++i) {
    frame();
    // Turns the frame number into milliseconds, so frame 30 gives 500; -1 stands for no move seen
    // yet.
    if (star->y != 100 && firstMove < 0) firstMove = i * 1000.0 / 60;
    lo = std::min(lo, star->y);
    hi = std::max(hi, star->y);
  }
  EXPECT_GE(firstMove, 0);
  EXPECT_LE(firstMove, 1000 + 17) << "it starts within a second";
  ASSERT_TRUE(star->startY);
  EXPECT_FLOAT_EQ(*star->startY, 100);
  EXPECT_NEAR(lo, 97, 0.05f);
  EXPECT_NEAR(hi, 103, 0.05f);
}

TEST_F(StarTest, OnlyTheHeroCollectsItOthersPassThrough) {
  struct Case {
    const char* who;
    bool collects;
  } cases[] = {{"lizard", false}, {"gnome", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    auto star = Star::create(world, 200, 100, 0.3f);
    int collected = 0;
    star->collectCallback = [&](Star& s) {
      ++collected;
      EXPECT_FALSE(s.removed()) << "the hook runs first";
    };
    EXPECT_TRUE(star->body.isSensor());
    EXPECT_EQ(std::find(level->physicsBodies.begin(), level->physicsBodies.end(), star->body),
              level->physicsBodies.end())
        << "not switched with the scene's bodies";
    auto r = runner(c.who, 200, 100);
    frames(30);
    EXPECT_EQ(collected, c.collects ? 1 : 0);
    EXPECT_EQ(star->removed(), c.collects);
    // From 160, 30 frames at 300 units a second lead to about 310, well clear of the star.
    EXPECT_GT(r->x, 240) << "it passes on unhindered";
    EXPECT_NEAR(eng::physics().body(*r).linearVelocity().x, 300, 1);
    if (c.collects) {
      const float y = star->y;
      // An untouched star starts bobbing within a second, so a tween left running would show up in
      // this time.
      ms(1500);
      EXPECT_FLOAT_EQ(star->y, y) << "no tween runs on a collected star";
    }
    // Clear the runner and its body away, so that they cannot touch the next case's star at the
    // same place.
    eng::physics().removeBody(*r);
    r->removeSelf();
    if (!star->removed()) star->removeSelf();
  }
}

// --- shovel and rod

TEST_F(SmallItemsTest, ToolsAreMirroredAndSwingOutAndBackOnceThenCallTheirHook) {
  auto shovel = BrokenShovel::create(world, 100, 100, 0.5f);
  auto rod = FishingRod::create(world, 200, 100, 0.5f);
  for (auto* t : {static_cast<eng::DisplayObject*>(shovel.get()), static_cast<eng::DisplayObject*>(rod.get())}) {
    // The negative x scale is the mirroring; the size stays 0.5 in both directions.
    EXPECT_FLOAT_EQ(t->xScale, -0.5f);
    EXPECT_FLOAT_EQ(t->yScale, 0.5f);
    EXPECT_EQ(t->parent(), world.get());
  }
  EXPECT_FLOAT_EQ(shovel->picture->anchorX, 16.f / 149.f);
  EXPECT_FLOAT_EQ(shovel->picture->anchorY, 41.f / 465.f);
  EXPECT_FLOAT_EQ(rod->picture->anchorX, 0);
  EXPECT_FLOAT_EQ(rod->picture->anchorY, 1);

  struct Case {
    const char* what;
    std::function<void()> start;
    // Rotation and counter are references, so the table reads their live values during the swing
    // and not copies from when it was built.
    const float& rotation;
    float rest, out;
    double ms;
    const int& ended;
  };
  int shovelEnded = 0, rodEnded = 0;
  shovel->moveEnded = [&](BrokenShovel&) { ++shovelEnded; };
  rod->fishingEnded = [&](FishingRod&) { ++rodEnded; };
  shovel->rotation = 35;  // whatever it was, the move starts from -200
  const Case cases[] = {
      {"shovel", [&] { shovel->move(); }, shovel->rotation, -200, -160, 800, shovelEnded},
      {"rod", [&] { rod->fish(); }, rod->rotation, 0, 40, 600, rodEnded},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.start();
    // For the shovel the restart comes at 400 ms, the far point at 1200 and the end at 2000. A
    // first swing still running would end at 1600 and be counted by the check at 1980.
    ms(c.ms / 2);
    c.start();  // a second start replaces the first swing
    ms(c.ms);
    EXPECT_NEAR(c.rotation, c.out, 0.5f);
    EXPECT_EQ(c.ended, 0);
    ms(c.ms - 20);
    EXPECT_EQ(c.ended, 0);
    ms(40);
    EXPECT_EQ(c.ended, 1) << "once, for the last start";
    EXPECT_FLOAT_EQ(c.rotation, c.rest);
    // Two more swing lengths show that neither the swing nor its hook repeats.
    ms(2 * c.ms);
    EXPECT_EQ(c.ended, 1);
  }
}

}  // namespace
