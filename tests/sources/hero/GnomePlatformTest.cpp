// The one-way platform contract on a small test level: landing, passing through, walls,
// edges, dropping through and tilted boards.
#include "tests/sources/hero/HeroFixture.h"

namespace hero_test {
namespace {

// Builds a platform, wall or board above the fixture's floor, drops or walks a hero onto it and
// checks where the feet end up and which floor id the hero holds. A landing shows in several
// places at once: the hero is on the ground, floorID() equals the platform's pObjectID, and one
// footstep and one noise are recorded. Platforms are given by their centre x and their top y, so
// the edges lie half a width to each side. Tests that loop over cases remove the hero and the
// obstacle after each round, as the world stays the same.
struct Platforms : HeroFixture {};

TEST_F(Platforms, LandingFromAboveGivesOneFootstepOneNoiseAndTheLandingHook) {
  auto ledge = platform(0, 200, 100);
  int landings = 0;
  eng::DisplayObject* landedOn = nullptr;
  ledge->onLanding = [&](eng::DisplayObject& p) {
    ++landings;
    landedOn = &p;
  };
  makeHero(0, 150);
  EXPECT_FALSE(hero->onGround());
  // No floor yet: -1 stands for being in the air, until the landing stores the ledge's id.
  EXPECT_EQ(hero->floorID(), -1);
  frames(60);
  EXPECT_TRUE(hero->onGround());
  EXPECT_EQ(hero->floorID(), *ledge->pObjectID);
  EXPECT_NEAR(feet(), 200, 1);
  EXPECT_EQ(footsteps(), 1);
  EXPECT_EQ(noises, (std::vector<double>{Gnome::kLandingNoise}));
  EXPECT_EQ(landings, 1);
  EXPECT_EQ(landedOn, ledge.get());
  frames(60);  // standing on: no more landings
  EXPECT_EQ(footsteps(), 1);
  EXPECT_EQ(noises.size(), 1u);
  EXPECT_EQ(landings, 1);
}

TEST_F(Platforms, APlatformIsPassedFromBelowAndFromTheSideAndCarriesFromAbove) {
  struct Case {
    const char* what;
    float heroX, platformX, platformTop, platformW;
    std::function<void(HeroFixture&)> act;
    float endFeet;  // where the hero stands at the end
  } cases[] = {
      // Jumps up through a ledge 60 above the floor and lands on it.
      {"from below", 0, 0, kFloorTop - 60, 200, [](HeroFixture& f) { f.hero->jump(); }, kFloorTop - 60},
      // Walks through a low block standing on the floor, its top above the hero's feet.
      {"from the side", 0, 100, kFloorTop - 30, 40, [](HeroFixture& f) { f.hero->go(Direction::Right); },
       kFloorTop},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = platform(c.platformX, c.platformTop, c.platformW, 30);
    heroOnFloor(c.heroX);
    c.act(*this);
    // 1.5 s is enough to jump up and come down on the ledge, or to walk about 200 units at 140 per
    // second.
    frames(90);
    EXPECT_NEAR(feet(), c.endFeet, 1.5);
    EXPECT_TRUE(hero->onGround());
    // The block reaches from x 80 to 120, so a hero beyond 160 has left it behind.
    if (std::string(c.what) == "from the side") {
      EXPECT_GT(hero->x, 160) << "walked through the block";
    }
    hero->removeSelf();
    p->removeSelf();
  }
}

TEST_F(Platforms, WallsAndWallPlatformsHoldFromTheSide) {
  struct Case {
    const char* what;
    bool platformWall;
  } cases[] = {{"side wall without an id", false}, {"platform flagged isWall", true}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::shared_ptr<TestPlatform> w;
    if (c.platformWall) {
      // Its top is 200 above the floor and it is 200 high, so it reaches down to the floor and
      // leaves no gap to walk through.
      w = platform(100, kFloorTop - 200, 20, 200);
      w->isWall = true;
    } else {
      w = wall(100);
    }
    heroOnFloor(0);
    hero->go(Direction::Right);
    frames(120);
    // The wall's near face is at 100 - 10 = 90, and the hero's centre stops half its width before
    // that. Touching the wall must not replace the floor's id.
    EXPECT_NEAR(hero->x, 100 - 10 - Gnome::kWidth / 2, 1.5);
    EXPECT_TRUE(hero->onGround());
    EXPECT_EQ(hero->floorID(), *floor->pObjectID);
    hero->removeSelf();
    w->removeSelf();
  }
}

TEST_F(Platforms, WalkingOffAnEdgeFallsWithTheJumpsFallAndLandsBelow) {
  auto ledge = platform(0, 200, 100);
  makeHero(0, 199);
  frames(20);
  ASSERT_EQ(hero->floorID(), *ledge->pObjectID);
  // Forgets the landing on the ledge, so the counts below start with the walk.
  sounds.clear();
  noises.clear();
  hero->go(Direction::Right);
  int guard = 0;
  while (hero->onGround() && guard++ < 120) frames(1);
  ASSERT_FALSE(hero->onGround());
  // The ledge is 100 wide around x 0, so its right edge is at 50.
  EXPECT_GT(hero->x, 50);
  EXPECT_EQ(hero->floorID(), -1);
  EXPECT_EQ(hero->animation(), "jump1") << "recorded as a jump so that the landing picks the walk";
  EXPECT_EQ(sideTrack(), "jump2");
  sounds.clear();
  hero->stop();  // lands standing, so the walk's own footsteps stay out of the count
  frames(90);
  EXPECT_TRUE(hero->onGround());
  EXPECT_EQ(hero->floorID(), *floor->pObjectID);
  EXPECT_NEAR(feet(), kFloorTop, 1);
  EXPECT_EQ(footsteps(), 1);
  // noises was last cleared before the walk, so a single entry also shows that stepping off the
  // edge made none.
  EXPECT_EQ(noises.size(), 1u);
  EXPECT_EQ(hero->animation(), "stand") << "the landing ends the jump";
}

TEST_F(Platforms, TheCaughtPoseWalksOffAnEdgeWithoutTheFall) {
  platform(0, 200, 100);
  makeHero(0, 199);
  frames(20);
  hero->go(Direction::Right);
  // Comes over the running walk: the hero keeps moving and "walk" stays recorded, while the side
  // view plays "scared". Losing the ground must not put the fall on that track.
  hero->enableGotcha();
  int guard = 0;
  while (hero->onGround() && guard++ < 120) frames(1);
  ASSERT_FALSE(hero->onGround());
  EXPECT_EQ(hero->animation(), "walk");
  EXPECT_EQ(sideTrack(), "scared");
}

TEST_F(Platforms, FallDownPlatformDropsThroughUnlessThePlatformIsAWall) {
  for (bool isWall : {false, true}) {
    SCOPED_TRACE(isWall ? "wall" : "plain");
    auto ledge = platform(0, 200, 100);
    ledge->isWall = isWall;
    makeHero(0, 199);
    frames(30);
    ASSERT_EQ(hero->floorID(), *ledge->pObjectID);
    ASSERT_EQ(velocity().y, 0) << "resting";
    // Takes the hero off the ground at once in both cases. A plain ledge then lets it through to
    // the floor, while a wall platform holds it and it lands there again at 200.
    hero->fallDownPlatform();
    EXPECT_FALSE(hero->onGround());
    EXPECT_EQ(hero->floorID(), -1);
    frames(90);
    EXPECT_TRUE(hero->onGround());
    EXPECT_NEAR(feet(), isWall ? 200 : kFloorTop, 1.5);
    hero->removeSelf();
    ledge->removeSelf();
  }
}

TEST_F(Platforms, ATiltedBoardIsNeverGroundAndIsPassedOnlyWhileDisabled) {
  for (bool disabled : {false, true}) {
    SCOPED_TRACE(disabled ? "disabled" : "enabled");
    auto b = board(0, 200, 200, 15);
    b->disabled = disabled;
    makeHero(0, 150);
    // Falling freely for 25 frames covers about 78 units, from 150 to 228, so feet above 215 mean
    // that the board holds the hero.
    frames(25);
    EXPECT_FALSE(hero->onGround());
    if (!disabled) {
      EXPECT_LT(feet(), 215) << "rests on the board";
    }
    frames(100);
    if (disabled) {
      EXPECT_TRUE(hero->onGround());
      EXPECT_NEAR(feet(), kFloorTop, 1.5);
    } else {
      // Where the hero has got to by now is left open; what counts is that the board's id is not
      // taken as a floor.
      EXPECT_NE(hero->floorID(), *b->pObjectID);
    }
    hero->removeSelf();
    b->removeSelf();
  }
}

// After a knock-over the old platform id stays: the hero rests on that platform again but is
// airborne until it lands on another one.
TEST_F(Platforms, AHeroBackOnThePlatformItLeftStaysAirborneUntilTheNextLanding) {
  heroOnFloor(0);
  // Unlike fallDownPlatform(), this keeps the stored floor id. Contact with that same floor is
  // then not counted as a landing, hence no footstep after a second.
  hero->fallDown();
  EXPECT_FALSE(hero->onGround());
  EXPECT_EQ(hero->floorID(), *floor->pObjectID);
  frames(60);
  EXPECT_FALSE(hero->onGround());
  EXPECT_EQ(footsteps(), 0);
  auto ledge = platform(200, 250, 100);
  // Put 50 above the new ledge. Its id differs from the stored one, so this contact counts as a
  // landing.
  hero->x = 200;
  hero->y = 200 - Gnome::kFeet;
  frames(60);
  EXPECT_TRUE(hero->onGround());
  EXPECT_EQ(hero->floorID(), *ledge->pObjectID);
  EXPECT_EQ(footsteps(), 1);
}

}  // namespace
}  // namespace hero_test
