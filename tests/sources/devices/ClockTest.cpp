// The wall clock's hands and cords.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "fixtures/EngineFixture.h"
#include "render/Factories.h"
#include "render/Renderer.h"
#include "sources/devices/Clock/Clock.h"

using namespace tiptoe;

namespace {

struct Clocks : game_test::EngineFixture {
  Clocks() : EngineFixture("clock") {}
};

}  // namespace

TEST_F(Clocks, TheClockIsBuiltBackToFrontWithItsPivots) {
  auto parent = eng::newGroup(nullptr);
  auto clock = Clock::create(parent, 100, 80, 0.32f);
  EXPECT_EQ(clock->parent(), parent.get());
  EXPECT_FLOAT_EQ(clock->xScale, 0.32f);
  EXPECT_FLOAT_EQ(clock->x, 100);
  // Back to front: the two cords, the dial, the long hand and the short hand on top. Inserting
  // them in another order would hide a hand or draw a cord over the dial.
  const eng::DisplayObject* order[] = {clock->sznurek1.get(), clock->sznurek2.get(), clock->zegar.get(),
                                       clock->wskazowka[1].get(), clock->wskazowka[0].get()};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(order[i]->index(), i);
  EXPECT_FLOAT_EQ(clock->sznurek1->anchorX, 0.28f);
  EXPECT_FLOAT_EQ(clock->sznurek1->anchorY, 0);
  EXPECT_FLOAT_EQ(clock->wskazowka[0]->anchorY, 0.79f);
  EXPECT_FLOAT_EQ(clock->wskazowka[1]->anchorY, 0.9f);
  // The short hand's fixed offset, which update() later adds to time / 12.
  EXPECT_FLOAT_EQ(clock->wskazowka[0]->rotation, -30);
  EXPECT_GE(clock->time, 0);
  // The time is in degrees of the long hand. 4320 is twelve turns of 360, which at a twelfth of
  // the speed takes the short hand round once.
  EXPECT_LE(clock->time, 4320);
  EXPECT_EQ(clock->time, std::floor(clock->time)) << "a whole number of degrees";
}

TEST_F(Clocks, TheHandsTurnAtTheirRatesAndTheCordsSway) {
  auto clock = Clock::create(nullptr, 0, 0);
  struct Case {
    // The last case steps past a full round: 4319 + 0.1 * 36 = 4322.6. The time is expected to run
    // on without wrapping.
    double time, dt;
  } cases[] = {{0, 1.0 / 60}, {1000, 0.5}, {4319, 0.1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    clock->time = c.time;
    clock->update(c.dt);
    // The hands show the time before the step, the cords the time after it.
    EXPECT_NEAR(clock->wskazowka[1]->rotation, c.time, 1e-3);
    // For a time of 1000 the short hand stands at 1000 / 12 - 30, about 53.3 degrees.
    EXPECT_NEAR(clock->wskazowka[0]->rotation, c.time / 12 - 30, 1e-3);
    // The long hand turns 36 degrees a second, so half a second takes 1000 to 1018.
    double after = c.time + c.dt * 36;
    EXPECT_NEAR(clock->time, after, 1e-9);
    EXPECT_NEAR(clock->sznurek1->rotation, std::sin(after / 15) * 4, 1e-4);
    EXPECT_NEAR(clock->sznurek2->rotation, std::sin(after / 18) * 5, 1e-4);
  }
}

TEST_F(Clocks, TheLongHandTurnsOnceInTenSecondsOnTheFrameClock) {
  auto clock = Clock::create(nullptr, 0, 0);
  ms(50);
  double start = clock->time;
  ms(10000);
  // The tolerance of one degree leaves room for a frame more or less, each being 36 / 60 = 0.6
  // degrees.
  EXPECT_NEAR(clock->time - start, 360, 1);
  EXPECT_LE(std::abs(clock->sznurek1->rotation), 4.0f);
  EXPECT_LE(std::abs(clock->sznurek2->rotation), 5.0f);
}

TEST_F(Clocks, TwoClocksMadeTogetherShowDifferentTimes) {
  // Start times are whole degrees drawn from a wide range, so a chance match is possible. One in
  // twenty pairs is tolerated, but clocks that always start alike fail.
  int same = 0;
  for (int i = 0; i < 20; ++i) {
    auto a = Clock::create(nullptr, 0, 0), b = Clock::create(nullptr, 0, 0);
    if (a->time == b->time) ++same;
  }
  EXPECT_LE(same, 1);
}

TEST_F(Clocks, WhilePausedTheClockStandsStillAndGoesOnWithoutAJump) {
  auto clock = Clock::create(nullptr, 0, 0);
  ms(100);
  eng::runtime().dispatch("pause");
  double t = clock->time;
  float hand = clock->wskazowka[1]->rotation;
  ms(2000);
  EXPECT_EQ(clock->time, t);
  EXPECT_EQ(clock->wskazowka[1]->rotation, hand);
  eng::runtime().dispatch("resume");
  engine->step();
  // Only the single step after the resume may count, 0.6 degrees. Had the 2000 ms pause been
  // caught up, the hand would have jumped a further 72.
  EXPECT_NEAR(clock->time - t, 36.0 / 60, 1e-3);
}

// The clock on a wall. With TIPTOE_SCREENSHOT_DIR set, the frame is written there as clock.png
// to be looked at.
TEST_F(Clocks, TheClockHangsWithItsHandsOnTheDial) {
  const auto& m = eng::display();
  auto wall = eng::newRect(nullptr, m.centerX(), m.centerY(), m.actualContentWidth, m.actualContentHeight);
  // The wall's channels add up to 0.9 + 0.85 + 0.75 = 2.5, so a sum below 2.4 at the sampled pixel
  // means that something darker covers it.
  wall->setFillColor(0.9f, 0.85f, 0.75f);
  auto room = eng::newGroup(nullptr);
  auto clock = Clock::create(room, m.centerX(), m.centerY() - 40, 0.32f);
  ms(3000);
  auto& r = eng::renderer();
  r.renderNow();
  if (const char* dir = std::getenv("TIPTOE_SCREENSHOT_DIR")) r.screenshot(std::string(dir) + "/clock.png");
  // The point is given in the clock's own units; at a scale of 0.32 it lies 3.2 left of and 4.8
  // below the clock's position.
  eng::Vec2 pivot = clock->localToContent({-10, 15});
  eng::Color c = r.pixelAt(pivot.x, pivot.y);
  EXPECT_LT(c.r + c.g + c.b, 2.4f) << "a hand or the dial's centre, not the wall";
}
