// The companion parrot: facing decided at the call, goTo ignored while away, the flight's speed
// cap and slow-down, no catch-up after a pause or while out of sight above the screen; and the
// older parrot's stepping.
#include <gtest/gtest.h>

#include <cmath>

#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"
#include "render/Factories.h"
#include "sources/characters/Parrot/Class.h"
#include "sources/characters/parrot.h"
#include "tests/fixtures/EngineFixture.h"

namespace {

using tiptoe::Parrot;

struct ParrotTest : game_test::EngineFixture {
  ParrotTest() : EngineFixture("parrot") {}
  eng::GroupPtr layer;
  std::shared_ptr<Parrot> parrot;

  void SetUp() override {
    EngineFixture::SetUp();
    layer = eng::newGroup(nullptr);
    parrot = Parrot::create(layer, 0, 0);
    parrot->x = 200;
    parrot->y = 150;
    engine->step();  // the mixin's first frame: no update
  }
  float wingTime() const { return parrot->skeletonData().state->current(0)->trackTime; }
};

TEST_F(ParrotTest, BuiltAsScenesExpectIt) {
  EXPECT_EQ(parrot->parent(), layer.get());
  EXPECT_EQ(parrot->objectName(), "parrot");
  EXPECT_FALSE(parrot->out());
  EXPECT_FALSE(parrot->targetX());
  EXPECT_FLOAT_EQ(parrot->xScale, 1);
  EXPECT_FLOAT_EQ(parrot->yScale, 1);
  auto& skeleton = *parrot->skeletonData().skeleton;
  EXPECT_FLOAT_EQ(skeleton.group->x, Parrot::kSkeletonX);
  EXPECT_FLOAT_EQ(skeleton.group->y, Parrot::kSkeletonY);
  EXPECT_EQ(parrot->skeletonData().state->current(0)->name(), "fly-cycle");
  // Without a parent it is left for the caller to insert.
  auto loose = Parrot::create(nullptr, 5, 6);
  EXPECT_EQ(loose->parent(), nullptr);
  EXPECT_FLOAT_EQ(loose->x, 5);
}

TEST_F(ParrotTest, HoversWithoutATarget) {
  engine->advanceFrames(30);
  EXPECT_FLOAT_EQ(parrot->x, 200);
  EXPECT_FLOAT_EQ(parrot->y, 150);
  EXPECT_GT(wingTime(), 0.3f);  // still flapping
}

TEST_F(ParrotTest, FacingIsDecidedAtTheCall) {
  struct Case {
    float tx;
    float facing;
  } cases[] = {{260, 1}, {140, -1}, {200, -1}};  // right, left, straight above or below
  for (auto c : cases) {
    parrot->goTo(c.tx, 40);
    EXPECT_FLOAT_EQ(parrot->facing(), c.facing) << c.tx;
    EXPECT_FLOAT_EQ(*parrot->targetX(), c.tx);
    EXPECT_FLOAT_EQ(*parrot->targetY(), 40);
  }
  // getOut to the right keeps that facing for the whole flight, even past the target's x.
  parrot->getOut(300, -300);
  EXPECT_FLOAT_EQ(parrot->facing(), 1);
  engine->advanceFrames(400);
  EXPECT_GT(parrot->x, 299);
  EXPECT_FLOAT_EQ(parrot->facing(), 1);
}

TEST_F(ParrotTest, GoToIsIgnoredWhileAway) {
  parrot->getOut(300, -300);
  EXPECT_TRUE(parrot->out());
  parrot->goTo(0, 100);  // the hero turned: the parrot flies on
  EXPECT_FLOAT_EQ(*parrot->targetX(), 300);
  EXPECT_FLOAT_EQ(*parrot->targetY(), -300);
  EXPECT_FLOAT_EQ(parrot->facing(), 1);
  parrot->getIn(100, 120);
  EXPECT_FALSE(parrot->out());
  EXPECT_FLOAT_EQ(parrot->facing(), -1);
  parrot->goTo(400, 100);
  EXPECT_FLOAT_EQ(*parrot->targetX(), 400);
  EXPECT_FLOAT_EQ(parrot->facing(), 1);
  // getIn while following behaves like goTo.
  parrot->getIn(50, 60);
  EXPECT_FALSE(parrot->out());
  EXPECT_FLOAT_EQ(*parrot->targetX(), 50);
  EXPECT_FLOAT_EQ(parrot->facing(), -1);
}

TEST_F(ParrotTest, FliesAtTheCapThenSlowsDown) {
  parrot->goTo(450, 150);  // 250 units to the right
  engine->advanceFrames(60);
  EXPECT_NEAR(parrot->x, 300, 0.01);  // one second at exactly 100 units per second
  engine->advanceFrames(30);
  EXPECT_NEAR(parrot->x, 350, 0.01);  // 150 units covered: from here it slows down
  float before = parrot->x;
  engine->advanceFrames(60);
  const float covered = parrot->x - before;
  EXPECT_LT(covered, 100 * (1 - 1 / std::exp(1.0f)) + 1);
  EXPECT_GT(covered, 50);
  EXPECT_LT(parrot->x, 450);  // closes in without a fixed arrival
  EXPECT_FLOAT_EQ(parrot->y, 150);
}

TEST_F(ParrotTest, TargetAtItsPlaceLeavesItStill) {
  parrot->goTo(200, 150);
  engine->advanceFrames(20);
  EXPECT_FLOAT_EQ(parrot->x, 200);
  EXPECT_FLOAT_EQ(parrot->y, 150);
  EXPECT_FLOAT_EQ(parrot->facing(), -1);
}

TEST_F(ParrotTest, NoCatchUpAfterAPause) {
  parrot->goTo(1000, 150);
  engine->advanceFrames(10);
  const float x0 = parrot->x;
  const float wings0 = wingTime();
  eng::runtime().dispatch("pause");
  engine->advanceMs(5000);
  EXPECT_FLOAT_EQ(parrot->x, x0);
  EXPECT_FLOAT_EQ(wingTime(), wings0);
  eng::runtime().dispatch("resume");
  engine->step();
  EXPECT_NEAR(parrot->x - x0, 100.0 / 60, 0.01);  // one frame's flight, no jump
}

TEST_F(ParrotTest, WingsStopAboveTheScreenAndResumeFromThere) {
  // The wings step at most about 30 times a second, each by the whole gathered time.
  engine->advanceFrames(60);
  EXPECT_NEAR(wingTime(), 1.0, 0.05);
  const float top = eng::display().screenOriginY;
  parrot->y = top - 80;  // out of sight above the screen
  engine->advanceFrames(3);
  const float stopped = wingTime();
  engine->advanceFrames(120);
  EXPECT_FLOAT_EQ(wingTime(), stopped);
  parrot->y = top + 40;
  engine->advanceFrames(6);
  EXPECT_GT(wingTime(), stopped);
  EXPECT_LT(wingTime(), stopped + 0.2f);  // the time spent above is dropped
}

TEST_F(ParrotTest, RemovalStopsIt) {
  parrot->goTo(1000, 150);
  engine->advanceFrames(2);
  parrot->removeSelf();
  const float x0 = parrot->x;
  engine->advanceFrames(10);
  EXPECT_FLOAT_EQ(parrot->x, x0);
}

TEST(OldParrot, StepsOnceMoreThanFortyMillisecondsPassed) {
  eng::Engine engine{[] {
    auto c = eng::EngineConfig::forTests();
    c.resourceDir = TIPTOE_RESOURCE_DIR;
    return c;
  }()};
  eng::files().setResourceDir(TIPTOE_RESOURCE_DIR);
  auto bird = tiptoe::parrot::create(10, 20, 0.25f);
  EXPECT_EQ(bird->state()->current(0)->name(), "talk");
  EXPECT_FLOAT_EQ(bird->skeleton()->group->x, 0);
  ASSERT_TRUE(bird->highlight());
  engine.step();  // records the time
  engine.advanceFrames(2);  // 33 ms: not yet
  EXPECT_FLOAT_EQ(bird->state()->current(0)->trackTime, 0);
  engine.step();  // 50 ms
  EXPECT_NEAR(bird->state()->current(0)->trackTime, 0.05, 0.001);
  bird->fly();
  EXPECT_EQ(bird->state()->current(0)->name(), "fly-cycle");
  EXPECT_TRUE(bird->state()->current(0)->loop);
  bird->removeSelf();
  const float t = bird->state()->current(0)->trackTime;
  engine.advanceFrames(10);
  EXPECT_FLOAT_EQ(bird->state()->current(0)->trackTime, t);
}

}  // namespace
