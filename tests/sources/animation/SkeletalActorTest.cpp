// The skeletal actors: what each shows and plays, the professor's looks, and that removing an
// actor ends its timers and tweens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "anim/Tween.h"
#include "fixtures/EngineFixture.h"
#include "render/Factories.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"
#include "sources/animation/Alien.h"
#include "sources/animation/Dog.h"
#include "sources/animation/Pigeon.h"
#include "sources/animation/PrintingActor.h"
#include "sources/animation/Profesor.h"
#include "sources/animation/Waran.h"
#include "sources/base/customTimer.h"

using namespace tiptoe;
using namespace tiptoe::animation;

namespace {

// The helpers look straight at track 0 and at the skeleton's drawing, so they need an actor that
// already has an animation running. trackTime is in seconds, while ms() takes milliseconds.
class Actors : public game_test::EngineFixture {
 protected:
  Actors() : EngineFixture("actors") {}
  static bool drawn(const SkeletalActor& a) { return a.skeleton->group->drawing()->drawn; }
  static std::string playing(const SkeletalActor& a) { return a.state->current(0)->name(); }
  static float time(const SkeletalActor& a) { return a.state->current(0)->trackTime; }
};

}  // namespace

TEST_F(Actors, EveryActorLoadsItsFilesAndPlaysItsStartAnimation) {
  auto layer = eng::newGroup(nullptr);
  struct Row {
    std::shared_ptr<SkeletalActor> actor;
    const char* start;
  };
  // Each row keeps its actor alive through the loop below. The start name is compared as text,
  // since playing() returns a std::string, so the constants and the literals can be mixed.
  const Row rows[] = {
      {AlienD::create(layer, 10, 20), "idle"},
      {AlienF::create(layer, 10, 20), "idle"},
      {AlienM::create(layer, 10, 20), "idle"},
      {AlienT::create(layer, 10, 20), "idle"},
      {Dog::create(layer, 10, 20), Dog::kGrowl},
      {Paper::create(layer, 10, 20), Paper::kSheet},
      {Pigeon::create(layer, 10, 20), Pigeon::kFly},
      {Profesor::create(layer, 10, 20), Profesor::kPaint},
      {TypingMachine::create(layer, 10, 20), TypingMachine::kSheet},
      {Waran::create(layer, 10, 20), "radosc"},
      {Waran2::create(layer, 10, 20), "animation"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.actor->name);
    EXPECT_EQ(r.actor->parent(), layer.get());
    EXPECT_EQ(r.actor->numChildren(), 1) << "the skeleton's group is the only child";
    EXPECT_EQ(playing(*r.actor), r.start);
    EXPECT_FLOAT_EQ(r.actor->x, 10);
  }
  // The fourth argument is the scale. A null parent is allowed and leaves the actor outside any
  // group, which the tests below rely on.
  auto scaled = AlienT::create(nullptr, 0, 0, 0.5f);
  EXPECT_FLOAT_EQ(scaled->xScale, 0.5f);
  EXPECT_EQ(scaled->parent(), nullptr);
}

// Switching animate off before the first frame leaves nothing to draw; switching it off later must
// only stop the clock and keep the picture.
TEST_F(Actors, AnAlienDrawsOnlyWhileItAnimatesAndKeepsItsLastPose) {
  auto alien = AlienD::create(nullptr, 0, 0);
  alien->animate = false;
  ms(500);
  EXPECT_FALSE(drawn(*alien)) << "never animated: nothing shown";
  alien->animate = true;
  ms(200);
  ASSERT_TRUE(drawn(*alien));
  alien->animate = false;
  // Read after animate is cleared and with no time passing in between, so the next 500 ms must add
  // nothing at all.
  const float frozen = time(*alien);
  ms(500);
  EXPECT_FLOAT_EQ(time(*alien), frozen);
  EXPECT_TRUE(drawn(*alien)) << "frozen, still shown";
}

TEST_F(Actors, AliensMadeTogetherStartAtTheirOwnPhase) {
  auto a = AlienM::create(nullptr, 0, 0), b = AlienM::create(nullptr, 0, 0);
  // No time has passed since creation, so these values are the start phases themselves. They must
  // lie in the half-open range from 0 up to, but not including, kMaxStartPhase.
  EXPECT_NE(time(*a), time(*b));
  for (const auto& x : {a, b}) {
    EXPECT_GE(time(*x), 0);
    EXPECT_LT(time(*x), Alien::kMaxStartPhase);
  }
}

TEST_F(Actors, NoActorAdvancesWhilePaused) {
  auto alien = AlienM::create(nullptr, 0, 0);
  ms(100);
  eng::runtime().dispatch("pause");
  // Taken once the pause is in force, so that even one extra frame of progress would show.
  const float at = time(*alien);
  ms(1000);
  EXPECT_FLOAT_EQ(time(*alien), at);
  eng::runtime().dispatch("resume");
  ms(100);
  // 100 ms of play adds about 0.1 s, with 0.04 s of slack for whole frames. Catching up on the
  // pause would give about at + 1.1 instead.
  EXPECT_NEAR(time(*alien), at + 0.1f, 0.04f) << "no time made up";
}

TEST_F(Actors, TheDogsBallCallbackRunsOnceBeforeTheIdleLoop) {
  auto dog = Dog::create(nullptr, 0, 0);
  std::vector<std::string> seen;
  // Records what is playing at the moment of the call, which tells the order: had the idle loop
  // started first, the entry would be kIdle.
  dog->ball([&] { seen.push_back(playing(*dog)); });
  EXPECT_TRUE(dog->barking);
  EXPECT_EQ(playing(*dog), Dog::kDrop);
  ms(3000);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], Dog::kDrop) << "the callback runs before the idle loop starts";
  EXPECT_EQ(playing(*dog), Dog::kIdle);

  // The callback is optional. This second drop must reach the idle loop just as the first did.
  dog->ball();
  ms(3000);
  EXPECT_EQ(playing(*dog), Dog::kIdle) << "without a callback only the animation changes";
  dog->bark();
  EXPECT_EQ(playing(*dog), Dog::kBark);
}

// Both actors are sheets with a printing flag, but they start in opposite states. printAnim sets
// the paper going, and printEnd puts the machine's track back to its start.
TEST_F(Actors, ThePrintersSheetStartsStillAndTheTypewritersPlays) {
  auto paper = Paper::create(nullptr, 0, 0);
  auto machine = TypingMachine::create(nullptr, 0, 0);
  EXPECT_FALSE(paper->printing);
  EXPECT_TRUE(drawn(*paper)) << "the still sheet shows its first pose";
  EXPECT_TRUE(machine->printing);
  const float still = time(*paper);
  ms(500);
  EXPECT_FLOAT_EQ(time(*paper), still);
  EXPECT_GT(time(*machine), 0.3f);
  paper->printAnim();
  ms(500);
  EXPECT_GT(time(*paper), 0.3f);
  machine->printEnd();
  // Read without advancing time, so the reset must happen inside printEnd itself and not on a
  // later frame.
  EXPECT_FLOAT_EQ(time(*machine), 0);
}

TEST_F(Actors, TheProfessorLooksRightEveryFiveToEightSecondsAndPaintsBetween) {
  auto prof = Profesor::create(nullptr, 0, 0);
  // When, in ms since the last look ended (or since creation), the next one starts.
  auto nextLook = [&] {
    double waited = 0;
    // The 9000 ms limit keeps a look that never comes from hanging the test; the upper bound
    // checked below then fails instead.
    while (playing(*prof) != Profesor::kLook && waited < 9000) {
      ms(50);
      waited += 50;
    }
    return waited;
  };
  for (int look = 0; look < 3; ++look) {
    SCOPED_TRACE(look);
    const double after = nextLook();
    // The end of a look is noticed only at the next 50 ms poll, so part of the new wait may
    // already be gone. If a look ends 10 ms after a poll, 40 ms are missing from the count.
    EXPECT_GE(after, Profesor::kLookMinMs - 50) << "never earlier";
    EXPECT_LE(after, Profesor::kLookMaxMs + 100);
    while (playing(*prof) == Profesor::kLook) ms(50);
    EXPECT_EQ(playing(*prof), Profesor::kPaint);
    EXPECT_FALSE(prof->looking);
    // Exactly one: a second pending timer would mean that looks pile up, and none would mean that
    // this was the last.
    EXPECT_EQ(prof->pendingTimers(), 1u) << "the next look is timed";
  }
}

TEST_F(Actors, AnEventOfTheLookSetsLooking) {
  auto prof = Profesor::create(nullptr, 0, 0);
  // Starts the look directly instead of waiting for its timer. The flag is set by an event inside
  // the animation, so time must pass before it can be checked.
  prof->setAnimation("look");
  ms(1000);
  EXPECT_TRUE(prof->looking);
  prof->setAnimation("wave");
  EXPECT_EQ(playing(*prof), Profesor::kLook) << "other names do nothing";
}

// Removing an actor must stop every timer it started: a timer left behind would call into the
// removed figure (and keep the tracked list growing for the rest of the run).
TEST_F(Actors, RemovingAnActorEndsItsTimersAndTweens) {
  // The list is shared beyond these two actors, so the counts are compared with its size before
  // they were made, not with zero.
  auto& tracked = trackedTimers();
  const size_t before = tracked.size();
  auto prof = Profesor::create(nullptr, 0, 0);
  auto pigeon = Pigeon::create(nullptr, 0, 0);
  ASSERT_EQ(prof->pendingTimers(), 1u);
  // Only the professor starts a timer on creation; the pigeon adds none until after() is called.
  ASSERT_EQ(tracked.size(), before + 1);
  int ran = 0;
  pigeon->after(1000, [&] { ++ran; });
  eng::transition().to(pigeon, eng::TweenOptions::over(2000).set(eng::TweenProp::x, 300));
  // Long enough for the tween to be under way, but well short of the 1000 ms timer and the tween's
  // 2000 ms, so both are cut off in the middle.
  ms(100);

  // removeSelf takes the figures away, but the local pointers keep the objects alive, so their
  // state can still be read below.
  prof->removeSelf();
  pigeon->removeSelf();
  EXPECT_EQ(prof->pendingTimers(), 0u);
  EXPECT_EQ(pigeon->pendingTimers(), 0u);
  EXPECT_EQ(tracked.size(), before) << "nothing of theirs stays in the tracked list";
  const float x = pigeon->x;
  // Outlasts the timer, the tween and the longest wait for a look, so anything left running would
  // show up as a count, a new animation or a moved x.
  ms(9000);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(playing(*prof), Profesor::kPaint) << "no look on a removed figure";
  EXPECT_FLOAT_EQ(pigeon->x, x);
  EXPECT_NO_THROW(tracked.flushAllTimers());
}

TEST_F(Actors, AnActorsTimerRunsWhileItIsThereAndPausesWithTheTrackedTimers) {
  auto alien = AlienT::create(nullptr, 0, 0);
  int ran = 0;
  alien->after(1000, [&] { ++ran; });
  trackedTimers().pauseAllTimers();
  // Twice the timer's delay: it would have fired in here if pausing the tracked timers did not
  // hold it.
  ms(2000);
  EXPECT_EQ(ran, 0);
  trackedTimers().resumeAllTimers();
  // The full 1000 ms are still to run after the resume, because the pause came at once. A timer
  // that has fired no longer counts as pending.
  ms(1100);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(alien->pendingTimers(), 0u);
}
