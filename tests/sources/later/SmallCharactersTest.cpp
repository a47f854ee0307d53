// The toy sheep, the squirrel, the scarecrow and the static racoon on the test scene.
#include <cmath>

#include "sources/characters/Base/SkeletonStep.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "sources/characters/Scarecrow/Scarecrow.h"
#include "sources/characters/Sheep/Sheep.h"
#include "sources/characters/Squirrel/Squirrel.h"
#include "sources/characters/StaticRacoon/Racoon.h"
#include "tests/sources/devices/DeviceFixture.h"
#include "tests/sources/later/ClimbingHero.h"

using namespace tiptoe;
using later_test::ClimbingHero;

namespace {

struct SmallCharactersTest : device_test::DeviceFixture {};

// --- toy sheep

TEST_F(SmallCharactersTest, ASqueezedSheepHonksAndFillsTheMeterOnlyWhenShown) {
  struct Case {
    bool shown;
    size_t sounds, noises;
  };
  for (Case c : {Case{true, 1, 1}, Case{false, 0, 0}}) {
    SCOPED_TRACE(c.shown);
    // Cleared before the sheep is created, so a count of one also shows that the squeeze it starts
    // with makes no sound.
    sounds.clear();
    noises.clear();
    auto sheep = Sheep::create(world, 200, 200, 1);
    level->addObject(sheep);
    sheep->isVisible = c.shown;
    frames(120);  // the squeeze it starts with has played out
    // Kept to compare identity: a new squeeze puts another entry on the track, while a hidden
    // sheep keeps this one.
    auto before = sheep->state->current(0);
    sheep->squeek();
    EXPECT_EQ(sounds.size(), c.sounds);
    if (c.sounds) {
      EXPECT_EQ(sounds[0], Sheep::kHornSound);
    }
    ASSERT_EQ(noises.size(), c.noises);
    if (c.noises) {
      EXPECT_DOUBLE_EQ(noises[0], 1.0);
    }
    EXPECT_EQ(sheep->state->current(0) != before, c.shown) << "a squeeze starts only when shown";
    sheep->removeSelf();
  }
}

// --- squirrel

struct SquirrelTest : SmallCharactersTest {
  std::shared_ptr<ClimbingHero> climber;
  std::shared_ptr<Squirrel> squirrel;
  void SetUp() override {
    SmallCharactersTest::SetUp();
    climber = ClimbingHero::make(world.get(), 10, 100);
    level->standIn = climber;
    squirrel = Squirrel::create(world, 60, 40, 0.3f);
    level->addObject(squirrel);
  }
  void TearDown() override {
    climber.reset();
    squirrel.reset();
    SmallCharactersTest::TearDown();
  }
};

TEST_F(SquirrelTest, OnlyAClimbingHeroInTheCornerIsAttacked) {
  struct Case {
    float x, y;
    bool climbs, attacked;
  };
  // The attacked case comes last, because the squirrel stays busy once it has started and would
  // spoil the checks after it.
  const Case cases[] = {
      {10, 100, false, false},  // standing or jumping there
      {30, 100, true, false},   // climbing, right of the corner
      {10, 150, true, false},   // climbing, below it
      {10, 100, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " climbs " << c.climbs);
    climber->x = c.x, climber->y = c.y, climber->climbs = c.climbs;
    frames(1);
    EXPECT_EQ(squirrel->attacking, c.attacked);
  }
}

TEST_F(SquirrelTest, TheDartAimsWhereTheHeroWasKnocksItOffAndComesHome) {
  climber->climbs = true;
  frames(1);
  ASSERT_TRUE(squirrel->attacking);
  // The target was fixed when the attack began, so the dart still ends at 10, 100.
  climber->x = -40;  // moving meanwhile changes nothing of the dart
  // The dart from 60, 40 to the hero's old place takes no longer than this, and the knock comes at
  // its end.
  ms(250);
  EXPECT_NEAR(squirrel->x, 10, 0.5f);
  EXPECT_NEAR(squirrel->y, 100, 0.5f);
  ASSERT_TRUE(climber->knocked);
  // The knock is to the right and upwards, away from the corner.
  EXPECT_FLOAT_EQ(climber->knocked->x, 100);
  EXPECT_FLOAT_EQ(climber->knocked->y, -100);
  climber->x = 10;
  climber->climbs = true;  // climbs again at once: no new attack before the squirrel is home
  // Counts frames until the squirrel is exactly home, giving up after 40. The 250 ms way back is
  // 15 frames, so the limit of 20 leaves a small margin.
  int n = 0;
  while (!(squirrel->x == 60 && squirrel->y == 40) && n++ < 40) frames(1);
  EXPECT_LT(n, 20) << "home 250 ms after the knock";
  // The hero climbed all through the return, yet was knocked only once.
  EXPECT_EQ(climber->knocks, 1);
  frames(2);
  EXPECT_TRUE(squirrel->attacking) << "home, it attacks again";
}

TEST_F(SquirrelTest, AHeroRemovedDuringTheDartIsLeftAlone) {
  climber->climbs = true;
  frames(1);
  // Both the level's link and the hero itself go while the dart is in flight; the test's own
  // pointer keeps the knock count readable.
  level->standIn = nullptr;
  climber->removeSelf();
  // Covers 250 ms out and 250 ms back, so the squirrel is home and idle when checked.
  ms(600);
  EXPECT_EQ(climber->knocks, 0);
  EXPECT_FALSE(squirrel->attacking);
  EXPECT_FLOAT_EQ(squirrel->x, 60);
}

// --- scarecrow

TEST_F(SmallCharactersTest, TheScarecrowHidesItsGlassesAndCarriesAWornObjectUntilPeeled) {
  auto scarecrow = Scarecrow::create(world, 200, 250, 0.4f);
  level->addObject(scarecrow);
  // Stops the test if the slot is missing, before the next line reads through the pointer.
  ASSERT_NE(scarecrow->skeleton->findSlot(Scarecrow::kGlasses), nullptr);
  EXPECT_FLOAT_EQ(scarecrow->skeleton->findSlot(Scarecrow::kGlasses)->color.a, 0);
  EXPECT_FLOAT_EQ(scarecrow->xScale, 1) << "the scale is the skeleton's";
  // Made a child of the scarecrow, so its x is in the same coordinates as the bone's worldX it is
  // compared with.
  auto hat = eng::newRect(scarecrow.get(), 0, 0, 20, 8);
  scarecrow->stickItem(hat);
  frames(2);
  auto* glasses = scarecrow->skeleton->findBone(Scarecrow::kGlasses);
  EXPECT_NEAR(hat->x, glasses->worldX, 0.5f);
  EXPECT_LT(hat->y, -60.0f) << "up at the head";
  float lastX = hat->x, lastR = hat->rotation;
  bool moved = false;
  for (int i = 0; i < 60; ++i) {
    frames(1);
    // Compared with the first reading rather than the previous frame, so a slow sway adds up to
    // more than 0.01.
    moved = moved || std::abs(hat->rotation - lastR) > 0.01f || std::abs(hat->x - lastX) > 0.01f;
  }
  EXPECT_TRUE(moved) << "follows the head's sway";
  scarecrow->peel();
  // Taken right after the peel; 40 more frames of sway must leave all three values alone.
  lastX = hat->x, lastR = hat->rotation;
  float lastY = hat->y;
  frames(40);
  EXPECT_FLOAT_EQ(hat->x, lastX);
  EXPECT_FLOAT_EQ(hat->y, lastY);
  EXPECT_FLOAT_EQ(hat->rotation, lastR);
}

// --- static racoon

TEST_F(SmallCharactersTest, TheRacoonWashesCriesAndOnceHappyStaysHappy) {
  auto racoon = StaticRacoon::create(world, 200, 250, 0.4f);
  level->addObject(racoon);
  frames(3);
  EXPECT_EQ(racoon->state->current(0)->name(), "pranie");
  // The happy racoon has its own skeleton and its animation is already set, but its time stays at
  // 0 until it is shown.
  const float frontTime = racoon->skeletonData.happy.state->current(0)->trackTime;
  EXPECT_FLOAT_EQ(frontTime, 0) << "the front racoon waits";
  racoon->cry();
  EXPECT_EQ(racoon->state->current(0)->name(), "sad");
  racoon->happy();
  frames(3);
  EXPECT_GT(racoon->skeletonData.happy.state->current(0)->trackTime, 0);
  EXPECT_TRUE(racoon->skeletonData.happy.skeleton->group->isVisible);
  EXPECT_FALSE(racoon->skeleton->group->isVisible);
  // Read before the cry, which may put a new animation on the flat racoon and set its time back;
  // that is why the last check allows a smaller value and rules out only an advance.
  const float flatTime = racoon->state->current(0)->trackTime;
  racoon->cry();  // changes the hidden flat racoon only
  frames(3);
  // Being happy outlasts the later cry, both in the state's name and in which skeleton is visible.
  EXPECT_EQ(racoon->animState, "happy");
  EXPECT_TRUE(racoon->skeletonData.happy.skeleton->group->isVisible);
  EXPECT_FALSE(racoon->skeleton->group->isVisible);
  EXPECT_LE(racoon->state->current(0)->trackTime, flatTime + 0.001f) << "the flat one no longer steps";
}

}  // namespace
