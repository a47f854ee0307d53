// Pushable objects with the real hero on the test level: the snap, the long push, the scrape
// and its noise over time, the limits and the rules of letting go.
#include "sources/base/MovableObject.h"
#include "sources/base/customTimer.h"
#include "sources/ui/NoiseMeter/Meter.h"
#include "tests/sources/hero/HeroFixture.h"

namespace hero_test {
namespace {

using tiptoe::MovableObject;

struct Push : HeroFixture {
  std::shared_ptr<TestPlatform> stone;
  std::shared_ptr<MovableObject> slide;
  std::shared_ptr<tiptoe::NoiseMeter> meter;

  void SetUp() override {
    HeroFixture::SetUp();
    // The owner's frame step, as a world object runs it.
    engine->addFrameHook(eng::Phase::EnterFrame, [this] {
      if (slide) slide->enterFrame(1.0 / 60);
    });
  }

  // The first forest's stone: speed 1, limits 60 and 250, snaps -10 and 10. Its body is in
  // category 2, which the hero's mask leaves out.
  void makeStone(float x) {
    stone = eng::make<TestPlatform>(world, 40.0f, 30.0f);
    stone->x = x;
    stone->y = kFloorTop - 15;
    eng::physics().addBody(*stone, eng::BodyType::Static, {eng::FixtureDef::objectBox().withFilter(2, 0xFFFF)});
    slide = MovableObject::extend(stone, 1, 60, 250, -10, 10);
  }
  // A meter that counts in this scene-less test level.
  void countNoise() {
    meter = tiptoe::NoiseMeter::create(nullptr, 240, 20);
    tiptoe::sharedData().noiseMeter = meter;
    engine->addFrameHook(eng::Phase::Input, [this] { meter->hidden = false; });
    meter->hidden = false;
  }
  int scrapes() const {
    int n = 0;
    for (auto& s : sounds)
      if (s == MovableObject::kScrapeSound) ++n;
    return n;
  }
};

TEST_F(Push, FromAShortGapTheStoneFirstSnapsThenBothMoveAtTheLongPushRate) {
  makeStone(150);
  heroOnFloor(146);  // 4 left of the stone, 6 right of the left snap spot
  EXPECT_FALSE(slide->use());
  EXPECT_EQ(slide->moving, MovableObject::Moving::Right);
  EXPECT_TRUE(hero->pushing());
  EXPECT_NEAR(hero->pushSpeed(), 0.6f * Gnome::kPushRate, 0.01);
  ms(400);
  EXPECT_NEAR(stone->x, 165, 0.7) << "15 units in 400 ms";
  EXPECT_NEAR(hero->x, 155, 0.7) << "9 units behind it: at the snap spot";
  EXPECT_NEAR(hero->pushSpeed(), Gnome::kPushRate, 0.01) << "the long push";
  EXPECT_EQ(hero->animation(), "push");
  ms(1000);
  EXPECT_NEAR(stone->x, 165 + 37.5, 1);
  EXPECT_NEAR(stone->x - hero->x, 10, 1);
  EXPECT_TRUE(hero->busy());
}

TEST_F(Push, FromFarEnoughTheLongPushStartsAtOnceEitherWay) {
  struct Case {
    const char* what;
    float heroX;
    float dir;
  } cases[] = {{"from the left", 130, 1}, {"from the right", 175, -1}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    makeStone(150);
    heroOnFloor(c.heroX);
    slide->use();
    EXPECT_NEAR(hero->pushSpeed(), c.dir * Gnome::kPushRate, 0.01);
    ms(1000);
    EXPECT_NEAR(stone->x, 150 + c.dir * 37.5f, 1);
    EXPECT_NEAR(hero->x, c.heroX + c.dir * 37.5f, 1);
    slide->release();
    hero->removeSelf();
    stone->removeSelf();
  }
}

TEST_F(Push, AStoneAtItsLimitDoesNotMoveThatWayAndMakesNoSound) {
  makeStone(60);
  heroOnFloor(100);  // on its right: the push would go left
  EXPECT_FALSE(slide->use());
  EXPECT_EQ(slide->moving, MovableObject::Moving::None);
  EXPECT_EQ(scrapes(), 0);
  EXPECT_FALSE(hero->busy());
  ms(500);
  EXPECT_EQ(stone->x, 60);
}

TEST_F(Push, TheScrapeAddsNoiseAtOnceAndEvery900Ms) {
  countNoise();
  makeStone(150);
  heroOnFloor(120);
  meter->hidden = false;
  slide->use();
  EXPECT_EQ(scrapes(), 1);
  EXPECT_NEAR(meter->noiseLevel, 0.01, 1e-9);
  ms(850);
  EXPECT_EQ(scrapes(), 1);
  ms(100);
  EXPECT_EQ(scrapes(), 2);
  EXPECT_NEAR(meter->noiseLevel, 0.04, 1e-9);
  ms(1050);  // two seconds held
  EXPECT_EQ(scrapes(), 3);
  EXPECT_NEAR(meter->noiseLevel, 0.07, 1e-9);
  slide->release();
  ms(3000);
  EXPECT_EQ(scrapes(), 3);
}

TEST_F(Push, PassingALimitReleasesAndCallsTheLimitHookOnce) {
  makeStone(230);
  heroOnFloor(200);
  std::vector<std::string> limits;
  slide->limitCallback = [&](const std::string& side) { limits.push_back(side); };
  slide->use();
  ms(1000);
  EXPECT_EQ(limits, (std::vector<std::string>{"right"}));
  EXPECT_GT(stone->x, 250);
  EXPECT_LT(stone->x, 252) << "stops on the first frame past the limit";
  EXPECT_EQ(slide->moving, MovableObject::Moving::None);
  EXPECT_FALSE(hero->pushing());
  EXPECT_FALSE(hero->busy());
  EXPECT_EQ(tut, (std::vector<std::string>{"push"}));
  const float x = stone->x;
  // The button lets go later: nothing more happens.
  slide->release();
  EXPECT_EQ(tut.size(), 1u);
  ms(500);
  EXPECT_EQ(stone->x, x);
  EXPECT_EQ(limits.size(), 1u);
}

TEST_F(Push, LettingGoStopsTheStoneAndStandsTheHero) {
  makeStone(150);
  heroOnFloor(120);
  slide->use();
  ms(500);
  slide->release();
  EXPECT_EQ(tut, (std::vector<std::string>{"push"}));
  EXPECT_FALSE(hero->busy());
  EXPECT_FALSE(hero->pushing());
  EXPECT_EQ(hero->animation(), "stand");
  const float x = stone->x, hx = hero->x;
  ms(500);
  EXPECT_EQ(stone->x, x);
  EXPECT_NEAR(hero->x, hx, 0.5);
}

TEST_F(Push, AReleaseWithoutAPushEndsNothingSomeoneElseStarted) {
  makeStone(150);
  heroOnFloor(120);
  hero->doSthFE(true);  // busy for another reason (a panel, the caught sequence)
  slide->release();
  EXPECT_TRUE(tut.empty()) << "no push tutorial step for a push that never ran";
  EXPECT_TRUE(hero->busy());
}

TEST_F(Push, AReleaseLeavesAFallingObjectItsOwnMove) {
  makeStone(150);
  heroOnFloor(120);
  bool disabled = false;
  slide->itemDisabled = [&] { return disabled; };
  slide->limitCallback = [&](const std::string&) {};
  slide->use();
  ms(300);
  disabled = true;  // its owner let it fall off a shelf
  slide->release();
  const float x = stone->x;
  ms(300);
  EXPECT_GT(stone->x, x + 5) << "the object's move was not cancelled";
}

TEST_F(Push, UsingTwiceWithoutLettingGoKeepsOneScrapeAndOneSpeed) {
  makeStone(150);
  heroOnFloor(120);
  slide->use();
  ms(300);
  slide->use();
  const float x = stone->x;
  ms(1000);
  EXPECT_NEAR(stone->x - x, 37.5, 1) << "the moves do not add up";
  const int before = scrapes();
  slide->release();
  ms(3000);
  EXPECT_EQ(scrapes(), before) << "no endless scrape after the release";
  EXPECT_EQ(tiptoe::trackedTimers().tracks(slide->soundTimer), false);
}

TEST_F(Push, AHeroThatLeftTheDisplayIsNeverPushed) {
  makeStone(150);
  heroOnFloor(120);
  slide->use();
  ms(300);
  auto gone = hero;
  gone->removeSelf();
  slide->release();  // stops the stone, reaches no freed hero
  const float x = stone->x;
  ms(300);
  EXPECT_EQ(stone->x, x);
  EXPECT_FALSE(slide->use()) << "no hero on display: no push";
  EXPECT_EQ(slide->moving, MovableObject::Moving::None);
}

}  // namespace
}  // namespace hero_test
