// The display cabinet on the test scene: what each tool does to the pane, the racoon holding
// the suction cup, the falling shards and their noise, the pipe trigger, and a character put
// inside, also when the cabinet goes before the move.
#include "sources/characters/Base/SkeletonStep.h"
#include "sources/characters/Base/Holder.h"
#include "sources/base/UseSpot.h"
#include "sources/devices/Cabinet/Cabinet.h"
#include "sources/ui/Dialog/Dialog.h"
#include "tests/sources/later/LaterFixture.h"

using namespace tiptoe;

namespace {

// The cabinet's place. The tests reach the use trigger 80 below it and the pipe trigger 20 above
// it.
constexpr float kX = 240, kY = 150;

// A racoon that can hold the cup. Its walks end at once, unlike the worker's, which wait for
// arrive(), so a use by the racoon is finished as soon as the button is pressed.
class HoldingRacoon : public game_test::TestCharacter, public Holder {
 public:
  static std::shared_ptr<HoldingRacoon> make(eng::Group* parent) {
    auto r = eng::make<HoldingRacoon>(parent);
    r->name_ = "racoon";
    return r;
  }
  void goTo(float targetX, std::function<void()> callback) override {
    // Cleared before the callback, because the callback may call hold(); clearing it afterwards
    // would undo that.
    holding = false;
    walkedTo = targetX;
    x = targetX;
    if (callback) callback();
  }
  void hold() override { holding = true; }
  bool isHolding() const override { return holding; }
  bool holding = false;
  // Stays empty until the first walk, which lets a test tell "not sent" from any position.
  std::optional<float> walkedTo;
};

// Fixture with a cabinet of variant 1. `opened` notes for each opening whether the pane came out
// whole or broken.
struct CabinetTest : later_test::LaterFixture {
  std::shared_ptr<Cabinet> cabinet;
  std::vector<std::string> opened;
  void SetUp() override {
    LaterFixture::SetUp();
    make(1);
  }
  void make(int variant) {
    // The old cabinet stands at the same point and would compete for the same offer, so it goes
    // first.
    if (cabinet) cabinet->removeSelf();
    cabinet = Cabinet::create(world, kX, kY, 0.32f, variant);
    cabinet->openCallback = [this](Cabinet&, bool whole) { opened.push_back(whole ? "whole" : "broken"); };
    level->addObject(cabinet);
  }
  void TearDown() override {
    cabinet.reset();
    LaterFixture::TearDown();
  }
  // The hero at the use trigger, pressing the action button.
  void useAsHero() {
    level->standIn = worker;
    standAt(kX, kY + 80);
    // A failed ASSERT leaves just this helper: the press is skipped, but the calling test goes on.
    ASSERT_EQ(offered(), cabinet->useTrigger);
    press();
  }
  size_t bubbles() {
    size_t n = 0;
    for (auto& child : world->children())
      if (std::dynamic_pointer_cast<Dialog>(child)) ++n;
    return n;
  }
};

TEST_F(CabinetTest, EveryVariantBuildsWithItsPaneWholeAndItsFloorAndWallsOpen) {
  for (int variant : {1, 2, 3}) {
    SCOPED_TRACE(variant);
    make(variant);
    EXPECT_TRUE(cabinet->glass->isVisible);
    EXPECT_FALSE(cabinet->glass2->isVisible);
    EXPECT_FALSE(cabinet->sucker->isVisible);
    EXPECT_EQ(cabinet->shards.size(), 4u);
    EXPECT_EQ(variant == 1, cabinet->pipe != nullptr);
    EXPECT_EQ(variant == 3, cabinet->waran != nullptr);
    EXPECT_FALSE(cabinet->enclosed());
    // What is inside is measured in content units, at the cabinet's own point.
    eng::Vec2 trigger = cabinet->useTrigger->localToContent({0, 0});
    EXPECT_NEAR(trigger.x, kX, 0.01f);
    EXPECT_NEAR(trigger.y, kY + 80, 0.01f);
    // The inside undoes the cabinet's scale: a scale of 0.32 needs 3.125 here. Without that, a
    // character moved in would change size.
    EXPECT_NEAR(cabinet->inside->xScale * cabinet->xScale, 1, 1e-5f);
  }
}

TEST_F(CabinetTest, TheHeroWithoutAToolOnlyThinks) {
  useAsHero();
  EXPECT_EQ(worker->thoughts, 1);
  EXPECT_TRUE(worker->journal.empty());
  // Longer than the roughly 2 s a tool takes, so work started by mistake would have shown its
  // result.
  ms(3000);
  EXPECT_TRUE(cabinet->glass->isVisible);
  EXPECT_TRUE(opened.empty());
  standAt(kX, kY + 80);
  EXPECT_EQ(offered(), cabinet->useTrigger) << "still on offer";
}

TEST_F(CabinetTest, TheHammerSmashesThePaneAndTheShardsLandInTurnOneNoise) {
  give(Cabinet::kHammer);
  useAsHero();
  ms(2000);
  frames(1);
  EXPECT_FALSE(cabinet->glass->isVisible);
  EXPECT_FALSE(cabinet->glass2->isVisible);
  // Smashing reports an opening through the callback but does not set isOpen, unlike cutting.
  EXPECT_FALSE(cabinet->isOpen);
  EXPECT_EQ(opened, (std::vector<std::string>{"broken"}));
  ms(300);
  EXPECT_TRUE(noises.empty());
  ms(70);
  EXPECT_EQ(noises, (std::vector<double>{1})) << "when the first shard lands, 350 ms on";
  // This shard rests at y 320. About 370 ms after the smash it is still above that, and 200 ms
  // later it has arrived.
  EXPECT_LT(cabinet->shards[3]->y, -200.0f + 520) << "the last still falling";
  ms(200);
  EXPECT_NEAR(cabinet->shards[3]->y, -200.0f + 520, 0.01f);
  for (auto& s : cabinet->shards) EXPECT_FLOAT_EQ(s->alpha, 1);
  EXPECT_EQ(noises.size(), 1u) << "only the first shard sounds";
  standAt(kX, kY + 80);
  EXPECT_NE(offered(), cabinet->useTrigger) << "used up";
}

TEST_F(CabinetTest, CutAloneThePaneOpensAndItsShardFallsWithNoise) {
  give(Cabinet::kCutter);
  useAsHero();
  ms(2050);
  EXPECT_TRUE(cabinet->isOpen);
  EXPECT_TRUE(cabinet->glass2->isVisible);
  EXPECT_EQ(opened, (std::vector<std::string>{"broken"}));
  // Past the 350 ms a shard needs to land.
  ms(400);
  EXPECT_EQ(noises, (std::vector<double>{1}));
  EXPECT_FLOAT_EQ(cabinet->shards[1]->alpha, 0) << "one shard only";
}

// Adds the racoon. The cup tests run in a fixed order: the hero sticks the cup on, the racoon
// takes hold, the hero cuts.
struct WithRacoon : CabinetTest {
  std::shared_ptr<HoldingRacoon> racoon;
  void SetUp() override {
    CabinetTest::SetUp();
    racoon = HoldingRacoon::make(world.get());
  }
  void TearDown() override {
    racoon.reset();
    CabinetTest::TearDown();
  }
  void useAsRacoon() {
    level->standIn = racoon;
    racoon->x = kX, racoon->y = kY + 80;
    frame();
    ASSERT_EQ(offered(), cabinet->useTrigger);
    press();
  }
  void stickSucker() {
    give(Cabinet::kSucker);
    useAsHero();
    ms(2050);
    ASSERT_TRUE(cabinet->sucker->isVisible);
    // The cup has to be out of the bar here, or its return after the cut would prove nothing.
    ASSERT_FALSE(bar->contains(Cabinet::kSucker));
  }
};

TEST_F(WithRacoon, SuckerHeldByTheRacoonThePaneComesOutWholeAndTheCupComesBack) {
  stickSucker();
  useAsRacoon();
  EXPECT_EQ(racoon->walkedTo, kX - 30);
  EXPECT_TRUE(racoon->holding);
  give(Cabinet::kCutter);
  // Earlier uses may have left entries, and the next check compares the whole journal.
  worker->journal.clear();
  useAsHero();
  EXPECT_EQ(worker->journal, (std::vector<std::string>{"goTo 260"}));
  // With the cup held, the hero first walks to 240 + 20 = 260, and the cutting starts on arrival.
  // The 2050 ms therefore count from here.
  worker->arrive();
  ms(2050);
  EXPECT_TRUE(cabinet->isOpen);
  EXPECT_FALSE(cabinet->sucker->isVisible);
  EXPECT_EQ(opened, (std::vector<std::string>{"whole"}));
  EXPECT_TRUE(arriving(Cabinet::kSucker));
  auto item = cabinet->useTrigger->iparent();
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->jumpUse());
  EXPECT_FALSE(item->canUse("racoon"));
  // A falling shard would have sounded after 350 ms.
  ms(600);
  EXPECT_TRUE(noises.empty()) << "silently";
  for (auto& s : cabinet->shards) EXPECT_FLOAT_EQ(s->alpha, 0);
}

TEST_F(WithRacoon, CutAfterTheRacoonWalkedOffThePaneShatters) {
  stickSucker();
  useAsRacoon();
  // Nothing tells the cabinet about this walk, so it has to ask isHolding() around the cut instead
  // of relying on the earlier hold. The hero then cuts from where he stands, without an arrive().
  racoon->goTo(100, nullptr);  // walking ends the holding pose
  give(Cabinet::kCutter);
  useAsHero();
  ms(2050);
  EXPECT_EQ(opened, (std::vector<std::string>{"broken"}));
  ms(400);
  EXPECT_EQ(noises, (std::vector<double>{1}));
}

TEST_F(WithRacoon, TheRacoonWithoutTheCupOnTheGlassOnlyWonders) {
  useAsRacoon();
  EXPECT_FALSE(racoon->walkedTo);
  EXPECT_EQ(bubbles(), 1u);
  // The fixture still owns the racoon, so an expired pointer means that the cabinet did not take
  // note of it.
  EXPECT_TRUE(cabinet->racoon.expired());
}

TEST_F(CabinetTest, ThePipeTriggerWithoutAHookIsUsedOnce) {
  level->standIn = worker;
  standAt(kX, kY - 20);
  ASSERT_EQ(offered(), cabinet->pipeTrigger);
  EXPECT_EQ(cabinet->pipeTrigger->iparent()->object(), cabinet->pipeTrigger);
  press();
  standAt(kX, kY - 20);
  EXPECT_NE(offered(), cabinet->pipeTrigger);
  EXPECT_TRUE(cabinet->glass->isVisible);
}

TEST_F(CabinetTest, ACharacterPutInsideIsEnclosedAndMovedIn200msLater) {
  auto guest = game_test::TestCharacter::make(world.get(), kX, kY + 60, "lizard");
  cabinet->getInside(guest);
  EXPECT_TRUE(cabinet->enclosed()) << "at once";
  EXPECT_EQ(cabinet->e_parent.lock(), world);
  // The two waits end at 150 and 250 ms, on either side of the move at 200. The cabinet closes
  // before the guest changes parent.
  ms(150);
  EXPECT_EQ(guest->parent(), world.get());
  ms(100);
  EXPECT_EQ(guest->parent(), cabinet->inside.get());
  cabinet->disablePhysics();
  EXPECT_FALSE(cabinet->enclosed());
}

TEST_F(CabinetTest, ACabinetRemovedBeforeTheMoveLeavesTheCharacterWhereItIs) {
  auto guest = game_test::TestCharacter::make(world.get(), kX, kY + 60, "lizard");
  cabinet->getInside(guest);
  ms(100);
  // Halfway through the 200 ms. The wait that follows reaches 400 ms, so a move still pending
  // would have happened.
  cabinet->removeSelf();
  ms(300);
  EXPECT_EQ(guest->parent(), world.get());
  EXPECT_FALSE(guest->removed());
}

}  // namespace
