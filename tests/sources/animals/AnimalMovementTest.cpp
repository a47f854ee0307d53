// Walking, jumping, keys and pictures of the companion animals.
#include <cmath>
#include <functional>

#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"
#include "physics/Physics.h"
#include "sources/characters/Elephant/Elephant.h"
#include "sources/characters/Lizard/Lizard.h"
#include "sources/characters/Racoon/Racoon.h"
#include "sources/characters/Rat/Rat.h"
#include "tests/sources/animals/AnimalFixture.h"

namespace {

using namespace tiptoe;
using animal_test::AnimalFixture;

struct AnimalMovement : AnimalFixture {
  template <class T>
  std::shared_ptr<T> onFloor(std::shared_ptr<T> a, float bottomAboveOrigin) {
    // Starts the animal with its bottom edge 1 unit above the floor; the 40 frames let it land and
    // settle. A rat, with 6 below its origin, starts at 293.
    place(a, 0, kFloorTop - 1 - bottomAboveOrigin);
    frames(40);
    // An ASSERT cannot be used in a function that returns a value, so a failure here is recorded
    // and the test goes on.
    EXPECT_TRUE(a->onGround());
    return a;
  }
  // Gives the name of the animation on track 0, or an empty string when nothing plays there.
  std::string track(const SkeltaLoad& s) const {
    auto e = s.state->current(0);
    return e ? e->name() : "";
  }
};

struct SpeedCase {
  const char* name;
  std::function<std::shared_ptr<Animal>()> make;
  float bottom;  // the body's bottom edge below the origin
  float speed, jump;
};

// Each animal is tested alone and removed before the next one. Three seconds of walking bring it
// to its steady speed before anything is measured.
TEST_F(AnimalMovement, TopSpeedsAndJumpSpeeds) {
  const SpeedCase cases[] = {
      {"lizard", [] { return std::shared_ptr<Animal>(Lizard::create()); }, 0, 50, 410},
      {"rat", [] { return std::shared_ptr<Animal>(Rat::create()); }, 6, 80, 300},
      {"rat x2", [] { return std::shared_ptr<Animal>(Rat::create(false, 2)); }, 6, 160, 300},
      {"racoon", [] { return std::shared_ptr<Animal>(Racoon::create()); }, 22.5f, 60, 220},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto a = onFloor(c.make(), c.bottom);
    a->go(Direction::Right);
    frames(180);
    // The clamp to the top speed comes before the frame's impulse, so after each frame the
    // body moves exactly one impulse faster than its top speed.
    const float vx = a->body().linearVelocity().x;
    // An impulse divided by the mass is a change of speed in metres per second, so it is scaled to
    // world units before being added to the top speed.
    const float kick = a->impulse() / a->body().mass() * eng::Physics::kUnitsPerMetre;
    EXPECT_NEAR(vx, c.speed + kick, 0.5);
    a->jump();
    // Read before another frame runs, as gravity would already have slowed the rise by then.
    EXPECT_NEAR(a->body().linearVelocity().y, -c.jump, 0.01);
    EXPECT_FALSE(a->onGround());
    // The walk keeps its horizontal speed in the jump.
    EXPECT_NEAR(a->body().linearVelocity().x, vx, 0.01);
    a->removeSelf();
    // The loop skips removed animals anyway; this also drops the fixture's reference to this one.
    animals.clear();
  }
}

TEST_F(AnimalMovement, FacingFromTheFirstWalk) {
  auto lizard = onFloor(Lizard::create(), 0);
  // Empty until the first walk. From then on it holds the size without the sign, while xScale
  // carries the facing: walking right gives 1 here and -1 there.
  EXPECT_FALSE(lizard->baseScale());
  lizard->go(Direction::Right);
  ASSERT_TRUE(lizard->baseScale());
  EXPECT_FLOAT_EQ(*lizard->baseScale(), 1);
  EXPECT_FLOAT_EQ(lizard->xScale, -1);  // the pictures face left unflipped
  lizard->go(Direction::Left);
  EXPECT_FLOAT_EQ(lizard->xScale, 1);
  // While busy, go() is ignored, so the animal keeps its last direction.
  lizard->setBusy(true);
  lizard->go(Direction::Right);
  EXPECT_EQ(lizard->direction(), Direction::Left);
}

// No frames are needed between most of these steps, because the key events change the direction
// and start the jump as they are dispatched.
TEST_F(AnimalMovement, KeyRules) {
  auto rat = onFloor(Rat::create(), 6);
  key2("down", "left");
  key2("down", "right");
  EXPECT_EQ(rat->direction(), Direction::Left);  // the first held wins
  key2("up", "left");
  EXPECT_EQ(rat->direction(), Direction::Right);  // hands over to the one still held
  key2("up", "right");
  EXPECT_EQ(rat->direction(), Direction::None);
  key2("down", "up");
  frames(1);
  EXPECT_TRUE(rat->onGround());  // never jumps on "up"
  key2("down", "space");
  EXPECT_FALSE(rat->onGround());
  const float vy = rat->body().linearVelocity().y;
  key2("down", "space");  // in the air: nothing
  EXPECT_FLOAT_EQ(rat->body().linearVelocity().y, vy);
}

TEST_F(AnimalMovement, DisablingTheKeysWhileWalkingBrakes) {
  auto racoon = onFloor(Racoon::create(), 22.5f);
  key2("down", "right");
  frames(60);
  // Makes sure there is real speed to brake; from a standstill the check after the 20 frames would
  // prove nothing.
  ASSERT_GT(racoon->body().linearVelocity().x, 30);
  racoon->disableKeyInput();
  EXPECT_EQ(racoon->direction(), Direction::None);
  EXPECT_FALSE(racoon->keysEnabled());
  // The held key is forgotten along with the direction, although no "up" event was sent for it.
  EXPECT_FALSE(racoon->rightHeld());
  frames(20);
  EXPECT_LT(std::abs(racoon->body().linearVelocity().x), 1);
  key2("down", "left");  // not listening
  EXPECT_EQ(racoon->direction(), Direction::None);
  racoon->enableKeyInput();
  key2("down", "left");
  EXPECT_EQ(racoon->direction(), Direction::Left);
}

TEST_F(AnimalMovement, AutoModeUpdatesItselfAndWaitsForTheKeys) {
  auto rat = Rat::create(true);
  // Inserted directly instead of through place, which would also hand it to the fixture's loop.
  // What moves it here is its own updating.
  world->insert(rat);
  rat->y = kFloorTop - 20;
  EXPECT_FALSE(rat->keysEnabled());
  key2("down", "left");
  EXPECT_EQ(rat->direction(), Direction::None);
  frames(40);  // nobody else updates it
  EXPECT_TRUE(rat->onGround());
  rat->enableKeyInput();
  EXPECT_TRUE(rat->keysEnabled());
  key2("down", "left");
  frames(60);
  // A second at 80 units per second is at most about 80 units; 20 leaves ample room for getting up
  // to speed.
  EXPECT_LT(rat->x, -20);
  rat->removeSelf();
  const float x = rat->x;
  frames(10);
  EXPECT_FLOAT_EQ(rat->x, x);
  EXPECT_TRUE(rat->finalized());
}

// The idle skeleton plays both the idle and the jump animation, and walking has a skeleton of its
// own, so the checks follow which one is shown as well as what it plays.
TEST_F(AnimalMovement, LizardHoldsItsIdleAndJumpPictures) {
  auto lizard = onFloor(Lizard::create(), 0);
  EXPECT_EQ(lizard->activeSkeleton(), "idle");
  EXPECT_EQ(track(lizard->idleSkeleton()), "Jaszczurka_Idle");
  EXPECT_FALSE(lizard->idleSkeleton().state->current(0)->loop);
  frames(300);
  EXPECT_TRUE(lizard->idleSkeleton().state->current(0)->isComplete());  // rests on its last frame
  lizard->go(Direction::Left);
  frames(1);
  EXPECT_EQ(lizard->activeSkeleton(), "walk");
  EXPECT_TRUE(lizard->walkSkeleton().skeleton->group->isVisible);
  EXPECT_FALSE(lizard->idleSkeleton().skeleton->group->isVisible);
  lizard->jump();
  EXPECT_EQ(lizard->animationState(), "jump");
  EXPECT_EQ(track(lizard->idleSkeleton()), "Jaszczurka_Jump");
  frames(8);
  EXPECT_FALSE(lizard->onGround());
  EXPECT_EQ(lizard->animationState(), "jump");  // held until the landing
  // Called in the air, where it clears the direction without ending the jump picture. The landing
  // then finds no direction held and goes to idle.
  lizard->stop();
  frames(120);
  ASSERT_TRUE(lizard->onGround());
  EXPECT_EQ(lizard->animationState(), "idle");  // landed with no direction held
  EXPECT_EQ(track(lizard->idleSkeleton()), "Jaszczurka_Idle");
  lizard->setAnimation("dance");  // unknown: only recorded
  EXPECT_EQ(lizard->animationState(), "dance");
  EXPECT_EQ(lizard->activeSkeleton(), "idle");
}

TEST_F(AnimalMovement, RatPictures) {
  auto rat = onFloor(Rat::create(), 6);
  EXPECT_EQ(track(rat->skeleton()), "Rat_idle");
  rat->go(Direction::Right);
  // The walk picture is chosen in the frame's update, not in go() itself. The jump further down
  // changes its picture at once, so no frame is needed there.
  frames(1);
  EXPECT_EQ(track(rat->skeleton()), "Rat_walk");
  EXPECT_FLOAT_EQ(rat->animationSpeed(), 3);
  const float t = rat->skeleton().state->current(0)->trackTime;
  frames(1);
  // At speed 3 a frame of 1/60 s moves the track by 0.05 s.
  EXPECT_NEAR(rat->skeleton().state->current(0)->trackTime - t, 3.0 / 60, 1e-4);
  rat->jump();
  EXPECT_EQ(track(rat->skeleton()), "Rat_run");
  EXPECT_FLOAT_EQ(rat->animationSpeed(), 1);
}

TEST_F(AnimalMovement, RacoonRedrawsEveryFourHundredthsWithTheGatheredTime) {
  auto racoon = onFloor(Racoon::create(), 22.5f);
  // Kept as a reference so that each pass of the loop reads the live track time and not a copy.
  const auto& profil = racoon->skeleton("profil");
  float last = profil.state->current(0)->trackTime;
  int steps = 0;
  for (int i = 0; i < 60; ++i) {
    frames(1);
    const float now = profil.state->current(0)->trackTime;
    if (now != last) {
      ++steps;
      EXPECT_NEAR(now - last, 3.0 / 60, 1e-4);  // three frames gathered: the first past 0.04 s
      last = now;
    }
  }
  // One frame is about 0.017 s and two are 0.033, both short of 0.04; three make 0.05. Any 60
  // frames in a row therefore hold 20 redraws, wherever the count stood at the start.
  EXPECT_EQ(steps, 20);
}

TEST_F(AnimalMovement, RacoonGoToStopsOncePastAndCallsBackOnce) {
  auto racoon = onFloor(Racoon::create(), 22.5f);
  int called = 0;
  // The speed starts at 1 so that the later check for 0 can only pass if the callback has written
  // it.
  float xAtStop = 0, vxAtStop = 1;
  racoon->goTo(40, [&] {
    ++called;
    xAtStop = racoon->x;
    vxAtStop = racoon->body().linearVelocity().x;
  });
  EXPECT_TRUE(racoon->automatic());
  EXPECT_EQ(racoon->direction(), Direction::Right);
  const float facing = racoon->xScale;
  racoon->go(Direction::Left);  // a turn during the walk keeps the facing
  EXPECT_FLOAT_EQ(racoon->xScale, facing);
  // Turns it back towards the target at 40, as the walk ends only once that point is passed.
  racoon->go(Direction::Right);
  for (int i = 0; i < 300 && !called; ++i) frames(1);
  EXPECT_EQ(called, 1);
  // Stopped on the first frame that found it past the point: within one frame's walk of it.
  EXPECT_GT(xAtStop, 40);
  // Allows 130 units per second for one frame, about 2.2 units: more than the top speed of 60, to
  // leave room for the impulse added after the clamp.
  EXPECT_LT(xAtStop, 40 + 130.0f / 60);
  EXPECT_FLOAT_EQ(vxAtStop, 0);
  EXPECT_FALSE(racoon->automatic());
  EXPECT_EQ(racoon->direction(), Direction::None);
  // Half a second more, to show that the callback is not called again after the stop.
  frames(30);
  EXPECT_EQ(called, 1);
}

TEST_F(AnimalMovement, RacoonHoldsUntilItsNextTurn) {
  auto racoon = onFloor(Racoon::create(), 22.5f);
  racoon->go(Direction::Left);
  racoon->setBusy(true);
  racoon->hold();
  EXPECT_TRUE(racoon->isHolding());
  EXPECT_EQ(racoon->activeSkeleton(), "szop");
  EXPECT_EQ(racoon->direction(), Direction::Left);  // busy: the direction stays
  racoon->setBusy(false);
  // With the direction cleared, the racoon would have every reason to go back to its idle picture
  // in the next frames; the pose must outlast them. Only the next go() ends it.
  racoon->stop();
  frames(3);
  EXPECT_EQ(racoon->animationState(), "hold");  // the holding pose stays on the ground
  racoon->go(Direction::Right);
  EXPECT_FALSE(racoon->isHolding());
  EXPECT_EQ(racoon->activeSkeleton(), "profil");
}

}  // namespace
