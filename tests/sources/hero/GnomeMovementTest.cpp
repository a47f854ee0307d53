// Walking, braking, the speed clamp and jumping, driven by the routed keys like in a level.
#include <cmath>

#include "sources/controls/controls.h"
#include "tests/sources/hero/HeroFixture.h"

namespace hero_test {
namespace {

// Gives the hero a direction, a key or a velocity, lets a number of 1/60 s frames pass and
// compares speed, position and recorded animation. go(), stop() and goTo() act on the hero
// directly, key2() hands it an already routed key, and injectKey() sends one through the routing.
// The expected top speed is worked out from the body: an impulse divided by the mass and scaled to
// units per metre is the speed it adds. Key presses the hero reports are collected in tut in their
// order.
struct Movement : HeroFixture {
  // The speed one ground impulse adds.
  float impulseSpeed() const { return Gnome::kGroundImpulse / hero->body().mass() * eng::Physics::kUnitsPerMetre; }
};

TEST_F(Movement, TheClampActsBeforeTheImpulseSoTheSpeedOvershootsByOneImpulse) {
  heroOnFloor();
  hero->go(Direction::Right);
  frames(60);
  // The order within a frame is clamp, impulse, physics step. A hero at 400 is therefore cut to
  // 140, pushed once and measured at 140 plus one impulse, the same value as after a long walk.
  const float top = Gnome::kSpeed + impulseSpeed();
  EXPECT_NEAR(velocity().x, top, 0.5) << "measured after the step: clamped to 140, then pushed once";
  EXPECT_GT(velocity().x, Gnome::kSpeed);
  // Faster than the top speed from outside: cut back at the next frame step, then pushed.
  eng::Body b = hero->body();
  b.setLinearVelocity(400, 0);
  frames(1);
  EXPECT_NEAR(velocity().x, top, 0.5);
}

TEST_F(Movement, OnTheGroundTheHeroIsBrakedInTheAirItKeepsItsSpeed) {
  heroOnFloor();
  hero->go(Direction::Right);
  frames(40);
  hero->stop();
  frames(1);
  EXPECT_EQ(hero->body().linearDamping(), Gnome::kBrakeDamping);
  frames(20);
  EXPECT_LT(std::abs(velocity().x), 0.5) << "braked to a halt";
  EXPECT_EQ(hero->animation(), "stand");

  // In the air: no brake, no drive.
  hero->removeSelf();
  makeHero(0, 100);
  eng::Body b = hero->body();
  b.setLinearVelocity(80, 0);
  // 10 frames of falling at 900 units per second squared cover about 13 units, so a hero started
  // at 100 is still far above the floor.
  frames(10);
  ASSERT_FALSE(hero->onGround());
  EXPECT_EQ(hero->body().linearDamping(), 0);
  EXPECT_NEAR(velocity().x, 80, 0.5);
}

TEST_F(Movement, BusyHeroesDoNotDriveAndAreBrakedExceptInAnAutomaticWalk) {
  heroOnFloor();
  hero->go(Direction::Right);
  frames(30);
  hero->doSthFE();
  frames(20);
  EXPECT_LT(std::abs(velocity().x), 0.5);
  EXPECT_EQ(hero->direction(), Direction::Right) << "the direction survives the pose";
  // No new go() is needed: the direction kept through the pose drives the hero again, from rest to
  // above 100 within 20 frames.
  hero->stopDoinSth();
  frames(20);
  EXPECT_GT(velocity().x, 100) << "walks on once free";
}

TEST_F(Movement, TheTakeOffComes67MsAfterThePressWithThePressesSpeed) {
  tiptoe::controls();  // the key routing: "key" becomes "key2"
  heroOnFloor();
  eng::input().injectKey("down", "right");
  frames(40);
  // Below the top speed, so that the clamp leaves the take-off speed alone.
  const float pressVx = 100;
  eng::Body b = hero->body();
  b.setLinearVelocity(pressVx, 0);
  // The press remembers the speed of 100. The body then slows down on the ground, and the take-off
  // puts the remembered value back.
  eng::input().injectKey("down", "space");
  eng::input().injectKey("up", "right");  // braking during the wind-up
  EXPECT_TRUE(hero->jumping());
  EXPECT_EQ(hero->animation(), "jump1");
  EXPECT_EQ(tut, (std::vector<std::string>{"right", "jump"}));
  // 4 frames are 66.7 ms: still winding up on the ground.
  frames(4);
  EXPECT_TRUE(hero->jumping());
  EXPECT_TRUE(hero->onGround());
  EXPECT_GT(velocity().y, -1);
  EXPECT_LT(velocity().x, pressVx) << "braked while winding up";
  // The fifth frame brings the time to 83.3 ms, past the 67 ms wind-up, so the hero leaves the
  // ground and its floor id becomes -1. One gravity step, 900 / 60 = 15, is then already taken off
  // the upward speed.
  frames(1);
  EXPECT_FALSE(hero->jumping());
  EXPECT_FALSE(hero->onGround());
  EXPECT_EQ(hero->floorID(), -1);
  // One step of gravity after the take-off velocity was set.
  EXPECT_NEAR(velocity().y, -Gnome::kJumpSpeed + 900.0f / 60, 1);
  EXPECT_NEAR(velocity().x, pressVx, 0.5) << "the speed of the press, not of the take-off";
}

TEST_F(Movement, AStandingJumpQueuesTheStandingFallARunningJumpTheRunningOne) {
  struct Case {
    const char* what;
    bool running;
    const char* queued;
  } cases[] = {{"standing", false, "jump2,5"}, {"running", true, "jump2"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    heroOnFloor();
    if (c.running) {
      hero->go(Direction::Right);
      frames(20);
    }
    hero->jump();
    EXPECT_EQ(sideTrack(), "jump1");
    // Limits the wait to 200 frames, so that a track stuck in "jump1" fails the comparison below
    // and does not hang the test.
    int guard = 0;
    while (sideTrack() == "jump1" && guard++ < 200) frames(1);
    EXPECT_EQ(sideTrack(), c.queued);
    hero->removeSelf();
  }
}

TEST_F(Movement, JumpKeysWorkOnlyOnTheGroundAndBusyHeroesOnlyReportThem) {
  heroOnFloor();
  key2("down", "up");
  EXPECT_TRUE(hero->jumping());
  frames(10);
  ASSERT_FALSE(hero->onGround());
  // Drops what the first press reported, so that an empty list speaks for the press in the air.
  tut.clear();
  key2("down", "space");
  EXPECT_TRUE(tut.empty()) << "off the ground the keys do nothing";
  frames(120);
  ASSERT_TRUE(hero->onGround());
  // On the ground but busy: the press is still reported, yet no wind-up starts. In the air it was
  // not even reported.
  hero->doSthFE(true);
  key2("down", "space");
  EXPECT_EQ(tut, (std::vector<std::string>{"jump"}));
  EXPECT_FALSE(hero->jumping());
}

TEST_F(Movement, TheFirstOfTwoHeldDirectionKeysWinsAndHandsOverOnRelease) {
  heroOnFloor();
  struct Step {
    const char* phase;
    const char* key;
    Direction expected;
  } steps[] = {
      {"down", "left", Direction::Left},  {"down", "right", Direction::Left}, {"up", "left", Direction::Right},
      {"up", "right", Direction::None},   {"down", "right", Direction::Right}, {"down", "left", Direction::Right},
      {"up", "right", Direction::Left},   {"up", "left", Direction::None},
  };
  // With left held, pressing right changes nothing; releasing left hands over to right, and
  // releasing right leaves no direction. The second half runs the same with the sides swapped.
  for (auto& s : steps) {
    SCOPED_TRACE(std::string(s.phase) + " " + s.key);
    key2(s.phase, s.key);
    EXPECT_EQ(hero->direction(), s.expected);
  }
  // Releases are not reported: of the eight steps only the four presses appear.
  EXPECT_EQ(tut, (std::vector<std::string>{"left", "right", "right", "left"}));
}

TEST_F(Movement, KeysTakenAwayStopTheHeroAndCountAgainOnlyFromTheNextPress) {
  heroOnFloor();
  key2("down", "left");
  hero->disableKeyInput();
  EXPECT_FALSE(hero->keysEnabled());
  EXPECT_EQ(hero->direction(), Direction::None);
  // Pressed while keys are off, so it must not be remembered as held. Otherwise releasing left
  // further down would hand the direction over to right.
  key2("down", "right");
  EXPECT_EQ(hero->direction(), Direction::None);
  hero->enableKeyInput();
  EXPECT_TRUE(hero->keysEnabled());
  key2("up", "left");  // the key held before counts no more
  EXPECT_EQ(hero->direction(), Direction::None);
  key2("down", "right");
  EXPECT_EQ(hero->direction(), Direction::Right);
}

TEST_F(Movement, TheAutomaticWalkArrivesPastItsTargetThenCallsBack) {
  heroOnFloor(0);
  int arrived = 0;
  hero->disableKeyInput();
  // The first walk has to be closed before its callback runs, or closing it would wipe out the
  // walk that the callback starts.
  hero->goTo(120, [&] {
    ++arrived;
    hero->goTo(40, [&] { ++arrived; });  // a callback may start another walk
  });
  EXPECT_TRUE(hero->automatic());
  // 120 units out and 80 back take about 1.4 s at 140 units per second, well within these 3.3 s.
  frames(200);
  EXPECT_EQ(arrived, 2);
  EXPECT_FALSE(hero->automatic());
  EXPECT_EQ(hero->direction(), Direction::None);
  // Arrival means having passed the target, here leftwards, so the hero halts a little below 40.
  EXPECT_LT(hero->x, 40);
  EXPECT_GT(hero->x, 20);

  // A walk to its own x goes left and arrives in the first frames.
  hero->goTo(hero->x, [&] { ++arrived; });
  frames(3);
  EXPECT_EQ(arrived, 3);
}

TEST_F(Movement, PushingDriftsTheHeroAtThePushRateWhileBusyAndCancelStandsIt) {
  heroOnFloor(0);
  hero->push(Direction::Right, 2);
  EXPECT_TRUE(hero->busy());
  EXPECT_TRUE(hero->pushing());
  EXPECT_EQ(hero->animation(), "push");
  const float x0 = hero->x;
  // 60 frames are one second, so a push of 2 moves the hero by twice kPushRate.
  frames(60);
  EXPECT_NEAR(hero->x - x0, 2 * Gnome::kPushRate, 1.5);
  EXPECT_TRUE(hero->onGround());
  hero->cancelPush();
  EXPECT_FALSE(hero->busy());
  EXPECT_FALSE(hero->pushing());
  EXPECT_EQ(hero->animation(), "stand");
  // The distance must be the same as before these frames: the drift ends with the push.
  frames(10);
  EXPECT_NEAR(hero->x - x0, 2 * Gnome::kPushRate, 1.5);
}

}  // namespace
}  // namespace hero_test
