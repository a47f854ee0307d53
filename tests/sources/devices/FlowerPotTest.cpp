// The flower pot: pushed past an end of its track or knocked down, it topples, shatters with
// the full noise and sprays debris where it landed.
#include <cmath>

#include "sources/base/MovableObject.h"
#include "sources/devices/FlowerPot/FlowerPot.h"
#include "sources/other/interactive_item.h"
#include "tests/sources/items/ItemsFixture.h"

using namespace items_test;
using tiptoe::FlowerPot;

namespace {

struct Pots : ItemsFixture {
  eng::GroupPtr sill;
  std::shared_ptr<FlowerPot> pot;
  int hits = 0;
  void SetUp() override {
    ItemsFixture::SetUp();
    sill = eng::newGroup(room->mainView);
    pot = FlowerPot::create(sill, 100, 200, 0.32f);
    room->addObject(pot);
    // Runs at the moment of landing, before the pot is removed, so a scene can still use its
    // position.
    pot->collisionCallback = [this] {
      ++hits;
      EXPECT_FALSE(pot->removed()) << "the scene can still read the pot";
      EXPECT_FLOAT_EQ(pot->y, 340);
    };
  }
  void TearDown() override {
    pot.reset();
    sill.reset();
    ItemsFixture::TearDown();
  }
  int debris() const {
    int n = 0;
    // The comparison adds 1 for each child with the debris name and 0 for the others, such as the
    // pot.
    for (auto& c : sill->children()) n += c->name == "potDebris";
    return n;
  }
};

TEST_F(Pots, ItFallsStraightDownTurningBySideAndShattersWithTheFullNoise) {
  struct Case {
    const char* side;
    float x, turn;
  } cases[] = {{"left", 100, -205}, {"right", 180, 205}, {"", 130, 205}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    // Compares pointers, not text: only the first case has this very pointer, so it uses the pot
    // from SetUp. Later cases need a new one because the last pot has shattered.
    if (c.side != cases[0].side) {
      pot = FlowerPot::create(sill, 100, 200, 0.32f);
      room->addObject(pot);
      pot->collisionCallback = [this] { ++hits; };
    }
    hits = 0;
    noise.clear();
    pot->x = c.x;  // wherever along the track it stood
    // The item is held here so that it can still be looked for in the scene's list after the pot
    // has gone.
    auto item = pot->iparent();
    ASSERT_TRUE(item);
    pot->fallDown(c.side);
    EXPECT_TRUE(item->disabled);
    // At 60 frames a second, 14 frames are about 233 ms and catch the pot in mid-air; 14 more see
    // it landed.
    frames(14);
    EXPECT_FLOAT_EQ(pot->x, c.x);
    EXPECT_GT(pot->y, 200);
    EXPECT_LT(pot->y, 340);
    frames(14);
    EXPECT_NEAR(pot->rotation, c.turn, 0.5);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(pot->removed());
    for (auto& i : room->interactiveItems()) EXPECT_NE(i, item) << "its item left the scene";
    EXPECT_EQ(noise, std::vector<double>{1.0});
    frames(7);
    ASSERT_EQ(debris(), 31);
    // Sprayed from where it landed, outward and upward (the bits push each other apart too).
    float sumX = 0, sumY = 0;
    for (auto& bit : sill->children())
      if (bit->name == "potDebris") {
        sumX += bit->x;
        sumY += bit->y;
      }
    // Single bits scatter, so the average position is checked: centred on the pot's x, and about 7
    // above the landing height of 340 because the spray goes upward.
    EXPECT_NEAR(sumX / 31, c.x, 5);
    EXPECT_NEAR(sumY / 31, 340 - 7, 8);
    frames(36);
    EXPECT_EQ(debris(), 0) << "faded and gone";
  }
}

TEST_F(Pots, APushPastAnEndOfTheTrackTopplesItOnlyThere) {
  using Moving = tiptoe::MovableObject::Moving;
  struct Case {
    float x;
    // The pairs bracket the ends for a pot made at x 100: the left one lies between 59 and 61, the
    // right one between 161 and 216.
    Moving moving;
    bool falls;
  } cases[] = {{161, Moving::Right, false}, {216, Moving::Right, true}, {61, Moving::Left, false}, {59, Moving::Left, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    auto p = FlowerPot::create(sill, 100, 200, 0.32f);
    room->addObject(p);
    p->x = c.x;
    // Setting the direction by hand takes the place of a character pushing.
    p->slide()->moving = c.moving;
    frames(1);
    EXPECT_EQ(p->falling(), c.falls);
    if (!p->removed()) {
      p->slide()->moving = Moving::None;
      frames(30);
      // A pot that stayed up is removed so that it does not stand on the sill during the next
      // case.
      if (!c.falls) p->removeSelf();
    }
  }
  (void)pot;
}

TEST_F(Pots, OnlyTheFirstFallCounts) {
  pot->fallDown("left");
  frames(5);
  // Comes five frames into the first fall. The calls after the next 30 frames come when the pot
  // has already landed, so both stages are covered.
  pot->fallDown("right");
  frames(30);
  pot->fallDown();
  pot->groundCollision();
  frames(10);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(noise, std::vector<double>{1.0});
  EXPECT_EQ(debris(), 31);
}

TEST_F(Pots, DebrisAfterTheGroupIsGoneIsSkipped) {
  // The group that would receive the debris disappears inside the collision callback. The noise
  // must still sound once, but no bits may be added.
  pot->collisionCallback = [this] { sill->removeSelf(); };  // the whole sill goes with the pot
  pot->fallDown();
  frames(40);
  EXPECT_EQ(debris(), 0);
  EXPECT_EQ(noise, std::vector<double>{1.0});
}

}  // namespace
