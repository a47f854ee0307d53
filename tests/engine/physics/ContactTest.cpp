#include <functional>
#include <stdexcept>
#include <vector>

#include "PhysicsFixture.h"

using namespace eng;
using namespace phys_test;

namespace {
struct Walker : Box {
  using Box::Box;
  int floorID = -1;
  bool onGround = false;
};
}  // namespace

// The one-way platform contract as a walking character applies it from its own listener.
TEST_F(PhysicsTest, OneWayPlatformLetsABodyJumpThroughFromBelowAndCarriesItFromAbove) {
  floor(400);
  auto plat = box<Platform>(0, 200, 120, 10, "platform");
  plat->pObjectID = 1;
  physics.addBody(*plat, BodyType::Static);
  auto hero = box<Walker>(0, 360, 20, 40, "hero");
  Body body = physics.addBody(*hero, BodyType::Dynamic, {FixtureDef::objectBox().withFilter(32, 65525)});
  body.setFixedRotation(true);
  body.setSleepingAllowed(false);
  int disabled = 0;
  physics.addPreCollisionListener(*hero, [&](CollisionEvent& e) {
    auto* p = dynamic_cast<Platform*>(e.other);
    if (!p || p->pObjectID < 0 || p->pObjectID == hero->floorID) return true;
    float top = p->y - p->height() / 2, feet = hero->y + 20;
    if (feet <= top && e.selfVelocity.y >= 0) {
      hero->onGround = true;
      hero->floorID = p->pObjectID;
    } else {
      e.contact->isEnabled = false;
      ++disabled;
    }
    return true;
  });
  frames(60);  // settle on the floor (it has no id, so it is plain solid)
  ASSERT_NEAR(hero->y, 380, 0.5);
  body.setLinearVelocity(0, -700);  // jump: the platform is 180 units up, the top of the jump higher
  float highest = hero->y;
  for (int i = 0; i < 120; ++i) {
    frames(1);
    highest = std::min(highest, hero->y);
  }
  EXPECT_GT(disabled, 0);
  EXPECT_LT(highest + 20, 195);  // the feet went above the platform's top
  EXPECT_TRUE(hero->onGround);
  EXPECT_EQ(hero->floorID, 1);
  EXPECT_NEAR(hero->y, 175, 0.5);  // standing on it
}

TEST_F(PhysicsTest, CollisionFiltersLetWalkersPassEachOtherOnTheSameFloor) {
  struct Case {
    uint16_t maskA, maskB;
    bool passThrough;
  } cases[] = {
      {65525, 65365, true},   // hero and animal: the animal's mask leaves out category 32
      {65365, 65365, true},   // two animals
      {65525, 65525, false},  // two heroes would push each other
  };
  for (auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.maskA << " vs " << c.maskB);
    physics.stop();
    physics.start();
    floor(300);
    auto a = box(0, 250, 20, 40);
    auto b = box(5, 240, 20, 40);
    Body ba = physics.addBody(*a, BodyType::Dynamic, {FixtureDef::objectBox().withFilter(32, c.maskA)});
    Body bb = physics.addBody(*b, BodyType::Dynamic, {FixtureDef::objectBox().withFilter(32, c.maskB)});
    ba.setFixedRotation(true);
    bb.setFixedRotation(true);
    frames(120);
    EXPECT_NEAR(a->y, 280, 0.5);  // both stand on the default-filter floor
    if (c.passThrough) {
      EXPECT_NEAR(b->y, 280, 0.5);
      EXPECT_NEAR(a->x, 0, 0.01);
      EXPECT_NEAR(b->x, 5, 0.01);
    } else {
      EXPECT_TRUE(std::fabs(a->x - b->x) >= 19.5f || std::fabs(a->y - b->y) >= 39.5f);  // pushed apart
    }
  }
}

TEST_F(PhysicsTest, EndedFiresAtOnceWhenABodyIsSwitchedOffChangesTypeOrGoes) {
  struct Case {
    const char* what;
    std::function<void(DisplayObject&, Body&)> act;
  } cases[] = {
      {"disabled", [](DisplayObject&, Body& b) { b.setEnabled(false); }},
      {"made static", [](DisplayObject&, Body& b) { b.setType(BodyType::Static); }},
      {"removed with its object", [](DisplayObject& o, Body&) { o.removeSelf(); }},
      {"body removed", [](DisplayObject&, Body& b) { b.remove(); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    physics.stop();
    physics.start();
    auto f = floor(300);
    auto b = box(0, 280, 20, 20, "box");
    Body body = physics.addBody(*b, BodyType::Dynamic);
    std::vector<std::string> seen;
    physics.addCollisionListener(*f, [&](CollisionEvent& e) {
      // `other` is still the box and still readable, also while it is being removed.
      seen.push_back(e.phase + ":" + e.other->name + ":" + std::to_string(static_cast<int>(e.other->x)));
      return true;
    });
    frames(30);
    ASSERT_EQ(seen, (std::vector<std::string>{"began:box:0"}));
    c.act(*b, body);
    EXPECT_EQ(seen, (std::vector<std::string>{"began:box:0", "ended:box:0"}));
    frames(5);
    EXPECT_EQ(seen.size(), 2u);
  }
}

TEST_F(PhysicsTest, WorldChangesFromACallbackWaitForTheEndOfTheStepAndKeepTheirOrder) {
  auto f = floor(300);
  auto b = box(0, 250, 20, 20, "box");
  auto spawned = box(100, 250, 20, 20, "spawned");
  physics.addBody(*b, BodyType::Dynamic);
  std::vector<std::string> log;
  Body made;
  physics.addCollisionListener(*f, [&](CollisionEvent& e) {
    log.push_back(e.phase + " " + e.other->name + " locked=" + std::to_string(physics.locked()));
    if (e.phase == "began" && e.other == b.get()) {
      b->removeSelf();
      made = physics.addBody(*spawned, BodyType::Dynamic);
      made.setLinearVelocity(0, -60);  // applies to the body made just before, after the step
      log.push_back("asked bodies=" + std::to_string(physics.bodyCount()));
    }
    return true;
  });
  for (int i = 0; i < 60 && log.empty(); ++i) frames(1);
  ASSERT_FALSE(log.empty());
  // The box is still in the world while the callback runs; it goes, and its contact ends, once the
  // step is over (the end-of-step changes still count as locked: what they ask for queues too).
  EXPECT_EQ(log, (std::vector<std::string>{"began box locked=1", "asked bodies=2", "ended box locked=1"}));
  EXPECT_FALSE(physics.locked());
  EXPECT_EQ(physics.bodyCount(), 2u);  // floor and the spawned box
  EXPECT_TRUE(made.valid());
  EXPECT_NEAR(made.linearVelocity().y, -60, 1e-3);
}

TEST_F(PhysicsTest, BeganCarriesTheVelocitiesFromBeforeTheImpact) {
  auto f = floor(300);
  auto b = box(0, 0, 20, 20, "tube");
  Body body = physics.addBody(*b, BodyType::Dynamic);
  Vec2 self{}, seenByFloor{};
  physics.addCollisionListener(*b, [&](CollisionEvent& e) {
    if (e.phase == "began") self = e.selfVelocity;
    return true;
  });
  physics.addCollisionListener(*f, [&](CollisionEvent& e) {
    if (e.phase == "began") seenByFloor = e.otherVelocity;
    return true;
  });
  for (int i = 0; i < 120 && self.y == 0; ++i) frames(1);
  // Falling 280 units at 30 m/s^2 ends near 410 units per second; the solver then stops it.
  EXPECT_GT(self.y, 380);
  EXPECT_FLOAT_EQ(seenByFloor.y, self.y);
  EXPECT_LT(std::fabs(body.linearVelocity().y), 60);
}

TEST_F(PhysicsTest, SensorsHearBeganAndEndedOnlyAndMixWithSolidFixtures) {
  floor(300);
  auto trigger = box(0, 200, 100, 100, "trigger");
  physics.addBody(*trigger, BodyType::Static, {FixtureDef::objectBox().sensor()});
  // A body with a solid box and a wider sensor ring around it.
  auto b = box(0, 50, 20, 20, "mixed");
  physics.addBody(*b, BodyType::Dynamic, {FixtureDef::objectBox(), FixtureDef::circle(20).sensor()});
  std::vector<std::string> seen;
  int pre = 0;
  physics.addCollisionListener(*trigger, [&](CollisionEvent& e) {
    seen.push_back("trigger " + e.phase + " fixture " + std::to_string(e.otherFixture));
    return true;
  });
  physics.addPreCollisionListener(*trigger, [&](CollisionEvent&) { return ++pre, true; });
  physics.addPreCollisionListener(*b, [&](CollisionEvent& e) {
    EXPECT_FALSE(e.selfIsSensor);  // only the solid box is pre-solved, against the floor
    EXPECT_EQ(e.other->name, "floor");
    return true;
  });
  frames(120);
  EXPECT_NEAR(b->y, 290, 0.5);  // the solid fixture stands on the floor, the sensor fell through the trigger
  EXPECT_EQ(pre, 0);
  // Both fixtures entered and left the trigger.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "trigger began fixture 0"), 1);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "trigger began fixture 1"), 1);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "trigger ended fixture 0"), 1);
}

TEST_F(PhysicsTest, WholeBodySensorFallsThroughAndGetsItsOwnFixturesBack) {
  floor(300);
  auto b = box(0, 250, 20, 20);
  Body body = physics.addBody(*b, BodyType::Dynamic, {FixtureDef::objectBox(), FixtureDef::circle(5, 0, -30).sensor()});
  body.setSensor(true);
  EXPECT_TRUE(body.isSensor());
  frames(30);
  EXPECT_GT(b->y, 300);  // through the floor
  body.setSensor(false);
  b->y = 250;
  body.setLinearVelocity(0, 0);
  int sensorContacts = 0;
  auto probe = box(0, 240, 4, 4);
  physics.addBody(*probe, BodyType::Static, {FixtureDef::objectBox().sensor()});
  physics.addCollisionListener(*probe, [&](CollisionEvent& e) {
    if (e.phase == "began" && e.otherIsSensor) ++sensorContacts;
    return true;
  });
  frames(60);
  EXPECT_NEAR(b->y, 290, 0.5);
  EXPECT_EQ(sensorContacts, 1);  // the second fixture stayed a sensor
}

TEST_F(PhysicsTest, PreCollisionDisablesTheContactForOneStepOnly) {
  floor(300);
  auto b = box(0, 280, 20, 20);
  physics.addBody(*b, BodyType::Dynamic);
  frames(30);
  int calls = 0;
  physics.addPreCollisionListener(*b, [&](CollisionEvent& e) {
    if (++calls == 1) e.contact->isEnabled = false;
    return true;
  });
  frames(30);
  EXPECT_GT(calls, 20);  // asked again every step
  EXPECT_NEAR(b->y, 290, 0.5);  // one skipped step sinks the box a hair; the contact takes it back
}

TEST_F(PhysicsTest, AppWideListenerHearsWhatNoLocalListenerHandled) {
  auto f = floor(300);
  auto a = box(-100, 250, 20, 20, "a");
  auto b = box(100, 250, 20, 20, "b");
  physics.addBody(*a, BodyType::Dynamic);
  physics.addBody(*b, BodyType::Dynamic);
  physics.addCollisionListener(*a, [](CollisionEvent&) { return true; });
  physics.addCollisionListener(*b, [](CollisionEvent&) { return false; });
  std::vector<std::string> global;
  physics.addGlobalCollisionListener([&](CollisionEvent& e) {
    global.push_back(e.phase + " " + e.self->name + "/" + e.other->name);
    return true;
  });
  frames(60);
  ASSERT_EQ(global.size(), 1u);
  EXPECT_TRUE(global[0] == "began floor/b" || global[0] == "began b/floor") << global[0];
}

TEST_F(PhysicsTest, ListenersGoWithTheirObjectAndCanBeRemoved) {
  auto f = floor(300);
  auto b = box(0, 250, 20, 20);
  physics.addBody(*b, BodyType::Dynamic);
  int heard = 0;
  auto id = physics.addCollisionListener(*f, [&](CollisionEvent&) { return ++heard, true; });
  physics.removeListener(id);
  int selfHeard = 0;
  physics.addCollisionListener(*b, [&](CollisionEvent&) { return ++selfHeard, true; });
  frames(60);
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(selfHeard, 1);
  b->removeSelf();  // its own listener does not hear its own removal
  EXPECT_EQ(selfHeard, 1);
}

TEST_F(PhysicsTest, ListenerExceptionsNeverLeaveTheWorldLocked) {
  auto f = floor(300);
  auto b = box(0, 250, 20, 20);
  physics.addBody(*b, BodyType::Dynamic);
  physics.addCollisionListener(*f, [&](CollisionEvent& e) -> bool {
    if (e.phase == "began") throw std::runtime_error("listener failed");
    return true;
  });
  // Without a handler the error comes out of the step, after the world is unlocked.
  bool thrown = false;
  for (int i = 0; i < 60 && !thrown; ++i) {
    try {
      physics.step();
    } catch (const std::runtime_error& ex) {
      thrown = true;
      EXPECT_STREQ(ex.what(), "listener failed");
    }
  }
  EXPECT_TRUE(thrown);
  EXPECT_FALSE(physics.locked());
  // With the app-wide handler it is swallowed and the world goes on.
  std::vector<std::string> swallowed;
  engine.errors().setHandler([&](const std::string& where, const std::string& msg) {
    swallowed.push_back(where + ": " + msg);
    return true;
  });
  b->y = 250;
  auto c = box(50, 250, 20, 20);
  physics.addBody(*c, BodyType::Dynamic);
  frames(60);
  // The teleported box lands again, and the new one lands: two failures, both swallowed.
  EXPECT_EQ(swallowed, (std::vector<std::string>{"collision: listener failed", "collision: listener failed"}));
  EXPECT_NEAR(c->y, 290, 0.5);
}

// Listeners belong to the object: whichever body it has when a contact happens hears them, and
// a contact between bodies that nobody listens to is still solved as usual.
TEST_F(PhysicsTest, ListenersReachEveryBodyTheirObjectGets) {
  enum class Order { ListenerFirst, BodyFirst, BodyReplaced, BodyRemovedAndAddedAgain };
  for (Order order : {Order::ListenerFirst, Order::BodyFirst, Order::BodyReplaced, Order::BodyRemovedAndAddedAgain}) {
    SCOPED_TRACE(static_cast<int>(order));
    physics.stop();
    physics.start();
    auto f = floor(300);
    auto quiet = box(-100, 250, 20, 20);  // nobody listens to this one's contacts
    physics.addBody(*quiet, BodyType::Dynamic);
    auto b = box(100, 250, 20, 20);
    std::vector<std::string> heard;
    auto listen = [&] {
      physics.addCollisionListener(*b, [&](CollisionEvent& e) {
        heard.push_back(e.phase + " " + e.other->name);
        return true;
      });
      physics.addPreCollisionListener(*b, [&](CollisionEvent&) {
        if (heard.empty() || heard.back() != "pre") heard.push_back("pre");
        return true;
      });
    };
    if (order == Order::ListenerFirst) listen();
    physics.addBody(*b, BodyType::Dynamic);
    if (order != Order::ListenerFirst) listen();
    if (order == Order::BodyReplaced) physics.addBody(*b, BodyType::Dynamic);
    if (order == Order::BodyRemovedAndAddedAgain) {
      physics.removeBody(*b);
      physics.addBody(*b, BodyType::Dynamic);
    }
    frames(60);
    EXPECT_EQ(heard, (std::vector<std::string>{"began floor", "pre"}));
    EXPECT_NEAR(quiet->y, 290, 0.5);
    EXPECT_NEAR(b->y, 290, 0.5);
    b->removeSelf();  // its listeners go with it, before `heard` does
    quiet->removeSelf();
    f->removeSelf();
  }
}
