// The four animals' bodies against the hero's, and how they stand on the one-way platforms.
#include <box2d/box2d.h>

#include <cmath>
#include <functional>
#include <string>

#include "physics/PhysicsWorld.h"
#include "sources/characters/Elephant/Elephant.h"
#include "sources/characters/Lizard/Lizard.h"
#include "sources/characters/Racoon/Racoon.h"
#include "sources/characters/Rat/Rat.h"
#include "sources/characters/gnome/Gnome.h"
#include "tests/sources/animals/AnimalFixture.h"

namespace {

using namespace tiptoe;
using animal_test::AnimalFixture;

// Used both for the expected values in the table and for what boxOf measures, so the two compare
// field by field. Lengths are in world units and centreY is relative to the body's origin, with y
// growing downwards.
struct Box {
  float width, height, centreY;
  uint16_t category, mask;
  bool fixedRotation;
};

// Measures the first fixture in the body's list, and casts its shape to a polygon unchecked, so it
// must only be given bodies whose first fixture is one. The vertices are relative to the body's
// origin, so where the body stands does not affect the result.
Box boxOf(const eng::Body& body) {
  b2Body* b = body.state()->body;
  b2Fixture* f = b->GetFixtureList();
  auto* shape = static_cast<b2PolygonShape*>(f->GetShape());
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (int i = 0; i < shape->m_count; ++i) {
    minX = std::min(minX, shape->m_vertices[i].x);
    maxX = std::max(maxX, shape->m_vertices[i].x);
    minY = std::min(minY, shape->m_vertices[i].y);
    maxY = std::max(maxY, shape->m_vertices[i].y);
  }
  const float k = eng::Physics::kUnitsPerMetre;
  // Box2D works in metres, hence the factor k on every length. The values must keep the order of
  // Box's fields. The lizard's vertices run from -10.5 to 0 in y, which gives height 10.5 and
  // centreY -5.25.
  return {(maxX - minX) * k, (maxY - minY) * k, (maxY + minY) / 2 * k, f->GetFilterData().categoryBits,
          f->GetFilterData().maskBits, b->IsFixedRotation()};
}

struct AnimalCase {
  const char* name;
  // Takes the world because the elephant needs its parent group at creation; the other makers
  // ignore it.
  std::function<std::shared_ptr<Animal>(const eng::GroupPtr&)> make;
  Box box;
  float speed, impulse, hh;
};

// Landing picks its rows by index and its jumpSpeeds array runs in the same order, so a row added
// or moved here must be matched there. The rat of size 2 has twice the speed and four times the
// impulse, but the same body box.
const AnimalCase kAnimals[] = {
    {"lizard", [](const eng::GroupPtr&) -> std::shared_ptr<Animal> { return Lizard::create(); },
     {31.5f, 10.5f, -5.25f, 32, 65365, true}, 50, 0.5f, 0},
    {"rat", [](const eng::GroupPtr&) -> std::shared_ptr<Animal> { return Rat::create(); },
     {26, 12, 0, 32, 65365, true}, 80, 0.5f, 0},
    {"rat", [](const eng::GroupPtr&) -> std::shared_ptr<Animal> { return Rat::create(false, 2); },
     {26, 12, 0, 32, 65365, true}, 160, 2, 0},
    {"racoon", [](const eng::GroupPtr&) -> std::shared_ptr<Animal> { return Racoon::create(); },
     {22.5f, 45, 0, 32, 65365, true}, 60, 0.5f, 0},
    {"elephant", [](const eng::GroupPtr& w) -> std::shared_ptr<Animal> { return Elephant::create(w, 0, 0); },
     {90, 105, 0, 32, 65365, true}, 50, 1.5f, 52.5f},
};

struct AnimalBody : AnimalFixture {};

// No frame is advanced here, so the ground, floor and direction checks see the state each animal
// is created with.
TEST_F(AnimalBody, SizesMasksAndNumbersAgainstTheHero) {
  auto hero = Gnome::create();
  world->insert(hero);
  const Box heroBox = boxOf(hero->body());
  EXPECT_FLOAT_EQ(heroBox.height, Gnome::kHeight);
  for (const auto& c : kAnimals) {
    auto a = c.make(world);
    const Box b = boxOf(a->body());
    // The speed is part of the trace because two rows are named "rat"; 80 or 160 tells them apart.
    SCOPED_TRACE(c.name + std::string(" speed ") + std::to_string(c.speed));
    EXPECT_EQ(a->objectName(), c.name);
    EXPECT_NEAR(b.width, c.box.width, 0.01);
    EXPECT_NEAR(b.height, c.box.height, 0.01);
    EXPECT_NEAR(b.centreY, c.box.centreY, 0.01);
    EXPECT_EQ(b.category, heroBox.category);  // both walking characters
    EXPECT_EQ(b.mask, c.box.mask);
    EXPECT_NE(b.mask, heroBox.mask);
    // 65365 is 65535 less 170, and 170 is 128 + 32 + 8 + 2, so bit 32 is missing from the mask.
    // Box2D needs both masks to accept a contact, so this one refusal is enough.
    EXPECT_EQ(b.mask & heroBox.category, 0);  // passes through the hero
    EXPECT_TRUE(b.fixedRotation);
    EXPECT_FLOAT_EQ(a->speed(), c.speed);
    EXPECT_FLOAT_EQ(a->impulse(), c.impulse);
    EXPECT_FLOAT_EQ(a->hh(), c.hh);
    EXPECT_EQ(a->direction(), Direction::None);
    EXPECT_FALSE(a->onGround());
    EXPECT_EQ(a->floorID(), -1);
    EXPECT_TRUE(a->keysEnabled());
    // The lizard, the rat and the racoon are lower than the hero, the elephant larger.
    if (c.name == std::string("elephant")) EXPECT_GT(b.height, heroBox.height);
    else EXPECT_LT(b.height, heroBox.height);
    a->removeSelf();
  }
}

TEST_F(AnimalBody, RatOfSizeTwoIsDrawnTwiceAsLarge) {
  auto small = Rat::create();
  auto big = Rat::create(false, 2);
  EXPECT_FLOAT_EQ(big->pictures()->xScale, 2 * small->pictures()->xScale);
}

// The parameter is a row number of kAnimals, which supplies both the maker and the box that
// bottomOf needs.
struct Landing : AnimalFixture, ::testing::WithParamInterface<int> {
  std::shared_ptr<Animal> make() { return kAnimals[GetParam()].make(world); }
  float feetOf(const Animal& a) const { return a.y + a.hh(); }
  float bottomOf(const Animal& a) const {
    // From the origin to the box's centre, then down half its height: 0 for the lizard, 6 for the
    // rat, 22.5 for the racoon and 52.5 for the elephant.
    return a.y + kAnimals[GetParam()].box.centreY + kAnimals[GetParam()].box.height / 2;
  }
};

TEST_P(Landing, LandsOnTheFloorAndPassesUpThroughAPlatform) {
  auto a = make();
  place(a, 0, 0);
  // Replaces the height given to place before any frame runs, so that every animal drops just 2
  // units whatever its box; the rat starts at 300 - 2 - 6 = 292.
  a->y = kFloorTop - 2 - (kAnimals[GetParam()].box.centreY + kAnimals[GetParam()].box.height / 2);
  frames(40);
  ASSERT_TRUE(a->onGround());
  EXPECT_EQ(a->floorID(), *floor->pObjectID);
  EXPECT_NEAR(bottomOf(*a), kFloorTop, 1.0);
  // A platform just above its head: a jump passes up through it and lands on top.
  if (a->objectName() == "elephant") return;  // cannot jump
  // Just above its head, or as high as its jump reaches (the racoon's starts inside its body).
  const float jumpSpeeds[] = {410, 300, 300, 220, 0};
  // The height of a jump is v² / 2g, with the gravity of 30 turned from metres into world units to
  // match the speeds.
  const float reach = jumpSpeeds[GetParam()] * jumpSpeeds[GetParam()] / (2 * 30 * eng::Physics::kUnitsPerMetre);
  // Smaller y is higher. The rat would get 12 + 8 = 20 units above its feet; where that is too
  // high, 0.8 of the reach leaves a margin for the feet to clear the top.
  const float top = bottomOf(*a) - std::min(kAnimals[GetParam()].box.height + 8, reach * 0.8f);
  auto shelf = platform(0, top, 200);
  a->jump();
  // The jump must clear the ground state at once, as the loop below takes the first ground it sees
  // for the landing.
  EXPECT_FALSE(a->onGround());
  EXPECT_EQ(a->floorID(), -1);
  int landedOn = -1;
  for (int i = 0; i < 120 && landedOn == -1; ++i) {
    frames(1);
    if (a->onGround()) landedOn = a->floorID();
  }
  EXPECT_EQ(landedOn, *shelf->pObjectID);
  frames(30);
  EXPECT_TRUE(a->onGround());
  EXPECT_NEAR(bottomOf(*a), top, 1.0);
}

// Row 2 is left out: its box is the same as row 1's.
INSTANTIATE_TEST_SUITE_P(Animals, Landing, ::testing::Values(0, 1, 3, 4));

TEST_F(AnimalBody, LizardFeetAreItsBottomEdge) {
  auto lizard = place(Lizard::create(), 0, kFloorTop - 1);
  frames(30);
  ASSERT_TRUE(lizard->onGround());
  EXPECT_NEAR(lizard->y, kFloorTop, 0.5);  // its origin is its bottom edge
  // Feet just below a platform's top: it is passed, not landed on.
  auto low = platform(200, kFloorTop - 6, 100, 6);
  // Set directly, which puts the lizard in the middle of the slab without walking there. The slab
  // spans y 294 to 300 and the feet are at about 300, already below its top.
  lizard->x = 200;
  frames(5);
  EXPECT_EQ(lizard->floorID(), *floor->pObjectID);
  (void)low;
}

TEST_F(AnimalBody, WallPlatformsStaySolidAndTiltedOnesAreNeverGround) {
  auto rat = place(Rat::create(), 0, kFloorTop - 10);
  frames(30);
  ASSERT_TRUE(rat->onGround());
  auto wall = platform(40, kFloorTop - 60, 10, 60);
  wall->isWall = true;
  rat->go(Direction::Right);
  frames(120);
  // The wall is 10 wide around x 40, so its near side is at 35; the rat's half width of 13 stops
  // its origin at 22, with 1 unit of tolerance. At 80 units a second, two seconds would otherwise
  // carry it well past.
  EXPECT_LT(rat->x, 40 - 5 - 13 + 1);  // stopped by the wall's side
  auto board = platform(-200, kFloorTop - 30, 200, 10);
  // Only the flag is set, the board itself stays level, so this shows that the flag alone keeps it
  // from counting as ground.
  board->rotated = true;
  rat->x = -200;
  rat->y = kFloorTop - 60;
  frames(60);
  EXPECT_NE(rat->floorID(), *board->pObjectID);
}

TEST_F(AnimalBody, ElephantFallsInFromAbove) {
  // The feet start 100 units above the floor. It is not handed to the fixture's loop.
  auto elephant = Elephant::create(world, 0, kFloorTop - 52.5f - 100);
  EXPECT_TRUE(elephant->doNotUpdate());
  engine->step();
  frames(60);
  EXPECT_TRUE(elephant->onGround());
  EXPECT_NEAR(elephant->y + Elephant::kFeet, kFloorTop, 1.0);
  // It ignores "space".
  key2("down", "space");
  frames(2);
  EXPECT_TRUE(elephant->onGround());
  // Upward speed is negative, so a jump would show as a value far below -1.
  EXPECT_GE(elephant->body().linearVelocity().y, -1);
  EXPECT_EQ(elephant->skeleton().state->current(0)->name(), "happy");
}

}  // namespace
