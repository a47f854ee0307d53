// Test tubes: standing, knocked down, bursting on a hard landing, rocking, picked up.
#include <cmath>

#include "ItemsFixture.h"
#include "sources/effects/explosionBurst.h"
#include "sources/items/sample_tube.h"

using namespace items_test;
using tiptoe::SampleTube;

namespace {

// Fixture for the tube tests. tube() hands back a shared pointer that the test keeps, so a burst
// or picked-up tube can still be asked for removed() and state() after it has left the scene.
struct Tubes : ItemsFixture {
  // A tube of the slim kind standing with its foot (13 below its centre) at `foot`.
  std::shared_ptr<SampleTube> tube(float x, float foot, const std::string& kind = "sc5_1") {
    // y grows downwards, so the centre lies above the foot: a foot at 150 gives a y of 137.
    auto t = SampleTube::create(x, foot - 13, kind);
    room->mainView->insert(t);
    room->addObject(t);
    return t;
  }
};

TEST_F(Tubes, KnockedOffAShelfItDropsThroughTurnsSolidAndBurstsOnTheFloor) {
  ledge(0, 150, 80);
  auto t = tube(0, 150);
  frames(20);
  ASSERT_EQ(t->state(), "standing");
  ASSERT_NEAR(t->y, 137, 1);
  t->fallDown();
  EXPECT_EQ(t->state(), "falling");
  EXPECT_TRUE(t->body().isSensor());
  // The size of the spin is bounded, not its direction; the extra half unit leaves room for
  // rounding.
  EXPECT_LE(std::fabs(t->body().angularVelocity()), 300.5f);
  // At 60 frames a second 20 frames are about 333 ms, still within the 500 ms without collisions.
  // The 12 frames further down bring it to about 533 ms, just past them.
  frames(20);
  EXPECT_GT(t->y, 150) << "went through the shelf";
  EXPECT_TRUE(t->body().isSensor());
  frames(12);
  // Has to hold before body() is read, since a removed tube has no valid body.
  ASSERT_FALSE(t->removed());
  EXPECT_FALSE(t->body().isSensor()) << "solid again after 500 ms";
  frames(60);
  ASSERT_TRUE(t->removed()) << "burst on the floor";
  EXPECT_EQ(explosions, 1);
  EXPECT_EQ(noise, std::vector<double>{1.0});
  auto& vents = tiptoe::sharedData().vents;
  ASSERT_EQ(vents.size(), 1u);
  EXPECT_EQ(vents[0]->config().title, "explosion");
  EXPECT_EQ(vents[0]->config().emissionCount, 7);
  EXPECT_FLOAT_EQ(vents[0]->config().particleScale, 0.6f);
  EXPECT_EQ(vents[0]->parent(), room->mainView.get()) << "drawn where the tube was";
  // A turning tube can touch the floor at some other angle than upright, so its centre is only
  // roughly 13 above the floor.
  EXPECT_NEAR(vents[0]->y, ItemsFixture::kFloorTop - 13, 25);
}

TEST_F(Tubes, OnlyAContactFasterThan150DownwardBurstsIt) {
  struct Case {
    float drop;
    bool bursts;
  } cases[] = {{5, false}, {60, true}};  // about 95 and 330 units per second at the floor
  // Speed grows with the square root of the drop: 60 is 12 times 5, which makes the landing about
  // 3.5 times as fast. The limit of 150 lies between the two speeds.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drop);
    explosions = 0;
    auto t = tube(0, ItemsFixture::kFloorTop - c.drop);
    frames(60);
    EXPECT_EQ(t->removed(), c.bursts);
    EXPECT_EQ(explosions, c.bursts ? 1 : 0);
    // A tube that survived would lie where the next one lands, so it is cleared away.
    if (!t->removed()) t->removeSelf();
  }
}

TEST_F(Tubes, ATubeOnOrNearTheFloorNeverFalls) {
  // The shared floor's y is 310 here: a tube whose y is 260 or more stands too low to fall.
  struct Case {
    float y;
    bool falls;
  } cases[] = {{287, false}, {260, false}, {259, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    // Made directly because tube() takes the foot, not the centre. The limit is 50 above the
    // shared floor: 310 - 260 = 50 is too low, 310 - 259 = 51 is enough.
    auto t = SampleTube::create(0, c.y, "sc5_2");
    t->fallDown();
    EXPECT_EQ(t->state(), c.falls ? "falling" : "standing");
    EXPECT_EQ(t->body().isSensor(), c.falls);
    t->removeSelf();
  }
}

TEST_F(Tubes, TheHeroAnotherTubeOrTheCageKnockAHighTubeDown) {
  struct Case {
    std::string who;
    bool knocks;
  } cases[] = {{"gnome", true}, {"sampleTube", true}, {"birdCage", true}, {"chair", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    auto shelf = ledge(0, 150, 200);
    auto t = tube(0, 150);
    // Lets the tube settle on the shelf before anything touches it, so that a change of state
    // comes from the bumper.
    frames(5);
    std::shared_ptr<SampleTube> other;
    eng::DisplayPtr bumper;
    if (c.who == "sampleTube") {
      other = tube(5, 150);  // overlapping its neighbour
      bumper = other;
    } else if (c.who == "gnome") {
      auto g = game_test::TestCharacter::make(room->mainView.get(), 0, 137);
      // A static sensor reports the contact without pushing the tube, so the tube's own reaction
      // is what gets tested.
      eng::physics().addBody(*g, eng::BodyType::Static, {eng::FixtureDef::box(5, 5).sensor()});
      bumper = g;
    } else {
      auto r = eng::newRect(room->mainView, 0, 137, 10, 10);
      // The cage and the chair are built alike but for this name, so the name alone decides
      // whether the tube falls.
      r->name = c.who;
      eng::physics().addBody(*r, eng::BodyType::Static, {eng::FixtureDef::objectBox().sensor()});
      bumper = r;
    }
    frames(2);
    EXPECT_EQ(t->state(), c.knocks ? "falling" : "standing");
    if (other) {
      EXPECT_EQ(other->state(), "falling") << "both tubes fall";
    }
    // Every case uses the same spot, so tube, bumper and shelf must all go before the next one
    // begins.
    for (auto* o : {static_cast<eng::DisplayObject*>(t.get()), bumper.get(), static_cast<eng::DisplayObject*>(shelf.get())})
      if (!o->removed()) o->removeSelf();
    frames(1);
  }
}

TEST_F(Tubes, TheSolidAgainTimerIsOnePerTubeAndStopsWithIt) {
  // The test runs this tube for 51 frames, 850 ms, far too short to reach the floor from here, so
  // no landing disturbs the timer.
  auto t = SampleTube::create(0, -3000, "sc5_3");  // high above everything
  room->mainView->insert(t);
  t->fallDown();
  frames(18);  // 300 ms
  t->fallDown();
  frames(18);  // 600 ms after the first fall, 300 after the second
  EXPECT_TRUE(t->body().isSensor()) << "the first fall's timer was cancelled";
  // Now 33 frames, 550 ms, after the second fall, so the timer it started has run out.
  frames(15);
  EXPECT_FALSE(t->body().isSensor());

  // Picked up while falling: the timer never reaches the removed tube.
  auto u = SampleTube::create(100, -3000, "sc5_3");
  room->mainView->insert(u);
  u->fallDown();
  EXPECT_TRUE(u->use("gnome", hero));
  u->fallDown();  // harmless on a removed tube
  // About 667 ms, longer than the 500 ms timer would have needed.
  frames(40);
  EXPECT_FALSE(u->body().valid());
  EXPECT_EQ(u->state(), "falling");
}

TEST_F(Tubes, APickedUpTubeGivesASampleTubeWithItsColouring) {
  struct Case {
    const char* kind;
    int coloring;
    const char* icon;
  } cases[] = {{"sc5_1", 3, "images/UI/INV/probowka2.png"},
               {"sc5_2", 2, "images/UI/INV/probowka1.png"},
               {"sc5_3", 4, "images/UI/INV/probowka3.png"},
               {"blue", 2, "images/sample_tube5.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    auto t = tube(0, ItemsFixture::kFloorTop, c.kind);
    EXPECT_TRUE(t->use("gnome", hero));
    EXPECT_TRUE(t->removed());
    ms(1500);
    auto items = bar->getItems();
    ASSERT_FALSE(items.empty());
    // The first item is a fallback: if no icon matches, the checks below fail with a readable
    // message. The search goes by icon because "sc5_2" and "blue" share colouring 2.
    auto item = items.front();
    for (auto& i : items)
      if (i->filename == c.icon) item = i;
    EXPECT_EQ(item->itemName, "SampleTube");
    EXPECT_EQ(item->filename, c.icon);
    EXPECT_EQ(item->get<int>("coloring"), c.coloring);
    // Leaves the bar without this item, so the next case cannot find it by mistake.
    bar->removeItem(item);
  }
  EXPECT_THROW(SampleTube::create(0, 0, "green"), std::invalid_argument);
}

TEST_F(Tubes, ARockingTubeSwingsWhenBumpedAndSettlesWithin1point4Seconds) {
  auto t = tube(0, ItemsFixture::kFloorTop - 100);
  t->addTwist();
  // Static, the tube hangs in the air without falling; as a sensor it still notices the hero.
  t->body().setType(eng::BodyType::Static);
  t->body().setSensor(true);
  // Puts the hero on the tube for one frame and then far away, so that the next bump is a new
  // contact. It needs heroBody() to have run first.
  auto bump = [&] {
    hero->x = 0;
    hero->y = t->y;
    frames(1);
    hero->x = -500;
  };
  heroBody();
  bump();
  EXPECT_NEAR(t->power(), 7, 0.2);
  // The tube swings through upright, so a single reading could be near zero. The widest angle of
  // half a second is compared with the power of 7 instead.
  float widest = 0;
  for (int i = 0; i < 30; ++i) {
    frames(1);
    widest = std::max(widest, std::fabs(t->rotation));
  }
  EXPECT_GT(widest, 5);
  EXPECT_LE(widest, 7);
  bump();  // again: back to full swing
  EXPECT_NEAR(t->power(), 7, 0.2);
  frames(90);  // 1.5 s
  EXPECT_LE(t->power(), 0);
  EXPECT_LT(std::fabs(t->rotation), 0.2f) << "upright again";
  EXPECT_EQ(t->state(), "standing") << "a rocking tube neither falls nor bursts";
  EXPECT_FALSE(t->removed());
  EXPECT_EQ(explosions, 0);
}

}  // namespace
