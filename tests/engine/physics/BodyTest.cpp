/*
 * Drives the physics world through display objects and the Body handles that addBody returns, then
 * reads results from either side. The pose travels both ways: a step writes a moving body's
 * position and rotation to its object, and a pose the test writes to the object moves the body at
 * the next step. Positions and velocities are in content units, 30 to the metre with y pointing
 * down, while masses, forces and impulses stay in physical units. Expected values follow from
 * gravity of 900 units/s² and one 1/60 s step a frame.
 */
#include <cmath>

#include "PhysicsFixture.h"

using namespace eng;
using namespace phys_test;

TEST_F(PhysicsTest, BoxFallsUnderGravityAndLandsOnTheFloor) {
  auto f = floor(300);
  auto b = box(0, 100, 20, 20, "box");
  Body body = physics.addBody(*b, "dynamic", {FixtureDef::objectBox()});
  // Free fall with one 1/60 s step a frame at 30 m/s^2, 30 units per metre.
  frames(20);
  double dt = 1.0 / 60;
  // Velocity is updated before position in a step, so the distance grows with n(n+1)/2: 900 / 3600
  // * 210 = 52.5, giving y = 152.5. The continuous formula would give 150, well outside the
  // tolerance.
  double expected = 100 + 30 * 30 * dt * dt * 20 * 21 / 2;
  EXPECT_NEAR(b->y, expected, 0.05);
  EXPECT_NEAR(body.linearVelocity().y, 30 * 30 * dt * 20, 0.05);
  frames(100);
  // An object's y is its centre, so a box 20 high rests 10 above the surface.
  EXPECT_NEAR(b->y, 290, 0.5);  // resting on the floor's top at 300
  EXPECT_NEAR(b->x, 0, 0.01);
  EXPECT_NEAR(b->rotation, 0, 0.01);
  EXPECT_NEAR(body.linearVelocity().y, 0, 0.5);
  EXPECT_FLOAT_EQ(f->y, 310);  // static bodies are never written back
}

TEST_F(PhysicsTest, VelocitiesAndRotationAreContentUnitsAndClockwiseDegrees) {
  auto b = box(10, 20, 10, 10);
  Body body = physics.addBody(*b, BodyType::Dynamic);
  // Without gravity one second of motion is a plain sum: x 10 + 60 = 70, y 20 - 30 = -10, and a
  // quarter turn.
  body.setGravityScale(0);
  body.setLinearVelocity(60, -30);
  body.setAngularVelocity(90);
  EXPECT_NEAR(body.linearVelocity().x, 60, 1e-4);
  EXPECT_NEAR(body.angularVelocity(), 90, 1e-3);
  frames(60);
  EXPECT_NEAR(b->x, 70, 0.05);
  EXPECT_NEAR(b->y, -10, 0.05);
  EXPECT_NEAR(b->rotation, 90, 0.05);
}

TEST_F(PhysicsTest, BodiesKeepTheirLocalPoseWhateverGroupHoldsThem) {
  floor(300);
  auto g = make<Group>(nullptr);
  // The simulation uses the box's own y of 250 and ignores the group's offset. Were the offset
  // added, the box would start at -250 and miss its resting place at 290.
  g->x = 1000;  // a camera move: the group moves, not the body
  g->y = -500;
  auto b = make<Box>(g, 20.f, 20.f);
  b->y = 250;
  physics.addBody(*b, BodyType::Dynamic);
  frames(30);
  auto other = make<Group>(nullptr);
  other->insert(b);  // re-parenting keeps the body
  frames(60);
  EXPECT_TRUE(physics.hasBody(*b));
  EXPECT_NEAR(b->y, 290, 0.5);
}

TEST_F(PhysicsTest, WritingThePoseTeleportsTheBody) {
  floor(300);
  auto b = box(0, 0, 20, 20);
  Body body = physics.addBody(*b, BodyType::Dynamic);
  frames(10);
  b->x = 500;
  b->y = 100;
  b->rotation = 45;
  // Writing a pose leaves the velocity alone, so the 150 units/s gained in ten frames must be
  // cleared by hand. One step from rest then adds 900 / 3600 = 0.25 to y; with the old speed it
  // would add 2.75 and break the upper bound.
  body.setLinearVelocity(0, 0);
  frames(1);
  EXPECT_NEAR(b->x, 500, 0.01);
  EXPECT_NEAR(b->rotation, 45, 0.01);
  EXPECT_GT(b->y, 100);  // fell on from the new place
  EXPECT_LT(b->y, 101);
}

TEST_F(PhysicsTest, KinematicBodiesMoveByTheirVelocityAndIgnoreGravity) {
  auto b = box(0, 0, 20, 20);
  Body body = physics.addBody(*b, BodyType::Kinematic);
  body.setLinearVelocity(30, 0);
  frames(60);
  EXPECT_NEAR(b->x, 30, 0.05);
  EXPECT_NEAR(b->y, 0, 1e-4);
}

TEST_F(PhysicsTest, PauseStepsNothingButVelocityCallsStillWork) {
  auto b = box(0, 0, 20, 20);
  Body body = physics.addBody(*b, BodyType::Dynamic);
  frames(5);
  float y = b->y;
  physics.pause();
  EXPECT_FALSE(physics.running());
  body.setLinearVelocity(0, -300);
  frames(30);
  EXPECT_FLOAT_EQ(b->y, y);
  EXPECT_NEAR(body.linearVelocity().y, -300, 1e-3);
  physics.start();
  frames(1);
  EXPECT_LT(b->y, y);  // the velocity set while paused is used, no time was made up
  // One step turns -300 into -285 units/s and moves the box up 4.75. Making up the 30 paused
  // frames would carry it far past 6.
  EXPECT_GT(b->y, y - 6);
}

TEST_F(PhysicsTest, SettersAndGettersReachTheBody) {
  auto b = box(0, 0, 30, 30);
  Body body = physics.addBody(*b, BodyType::Dynamic, {FixtureDef::objectBox().withDensity(2)});
  EXPECT_NEAR(body.mass(), 2.0f, 1e-4);  // one square metre at density 2
  body.setFixedRotation(true);
  body.setSleepingAllowed(false);
  body.setLinearDamping(40);
  body.setAngularDamping(5);
  body.setGravityScale(0.5f);
  body.setBullet(true);
  EXPECT_TRUE(body.isFixedRotation());
  EXPECT_FALSE(body.isSleepingAllowed());
  EXPECT_FLOAT_EQ(body.linearDamping(), 40);
  EXPECT_FLOAT_EQ(body.angularDamping(), 5);
  EXPECT_FLOAT_EQ(body.gravityScale(), 0.5f);
  EXPECT_TRUE(body.isBullet());
  body.setType(BodyType::Kinematic);
  EXPECT_EQ(body.type(), BodyType::Kinematic);
  body.setEnabled(false);
  EXPECT_FALSE(body.isEnabled());
  // Looking the body up by its object gives a handle equal to the one addBody returned.
  EXPECT_EQ(physics.body(*b), body);
  EXPECT_EQ(body.object(), b.get());
}

TEST_F(PhysicsTest, ImpulsesAndForcesArePassedAsGiven) {
  auto b = box(0, 0, 30, 30);  // one kilogram
  Body body = physics.addBody(*b, BodyType::Dynamic);
  body.setGravityScale(0);
  body.applyLinearImpulse(1.5f, 0);
  // An impulse of 1.5 on 1 kg is 1.5 m/s, read back as 45 units/s: the impulse is not scaled, but
  // the velocity is.
  EXPECT_NEAR(body.linearVelocity().x, 1.5f * 30, 1e-3);
  body.applyAngularImpulse(0.1f);
  EXPECT_GT(body.angularVelocity(), 0);
  body.setLinearVelocity(0, 0);
  body.applyForce(0, 60);  // 60 N on 1 kg for one step
  frames(1);
  EXPECT_NEAR(body.linearVelocity().y, 60.0 / 60 * 30, 1e-3);
  // Off-centre impulse turns the body.
  body.setAngularVelocity(0);
  // The point lies on the right edge of the 30-wide box, so a downward push there turns it
  // clockwise, which is positive.
  body.applyLinearImpulse(0, 1, 15, 0);
  EXPECT_GT(body.angularVelocity(), 0);
}

TEST_F(PhysicsTest, RemovingTheObjectRemovesItsBodyAndLeavesAnInertHandle) {
  auto b = box(0, 0, 20, 20);
  Body body = physics.addBody(*b, BodyType::Dynamic);
  EXPECT_EQ(physics.bodyCount(), 1u);
  // The shared pointer keeps the object itself alive, so it can still be passed to the world after
  // its removal.
  b->removeSelf();
  EXPECT_EQ(physics.bodyCount(), 0u);
  EXPECT_FALSE(body.valid());
  body.setLinearVelocity(10, 10);  // harmless
  EXPECT_EQ(body.linearVelocity().x, 0);
  EXPECT_FALSE(physics.hasBody(*b));
  EXPECT_FALSE(physics.addBody(*b, BodyType::Dynamic).valid());  // removed objects get none
  frames(2);
}

TEST_F(PhysicsTest, AddingABodyAgainReplacesTheOldOne) {
  auto b = box(0, 0, 20, 20);
  Body first = physics.addBody(*b, BodyType::Dynamic);
  Body second = physics.addBody(*b, BodyType::Static);
  // The old handle goes dead instead of passing over to the new body, so code that adds a body
  // again must keep the new handle.
  EXPECT_FALSE(first.valid());
  EXPECT_TRUE(second.valid());
  EXPECT_EQ(physics.bodyCount(), 1u);
  frames(10);
  EXPECT_FLOAT_EQ(b->y, 0);
}

TEST_F(PhysicsTest, AnObjectDroppedWithoutRemovalLosesItsBody) {
  {
    auto b = std::make_shared<Box>(20.f, 20.f);  // never inserted, never removed
    physics.addBody(*b, BodyType::Dynamic);
    EXPECT_EQ(physics.bodyCount(), 1u);
  }
  // Nothing announces that the object is gone, so the count is checked only after the world has
  // had frames in which to drop the body.
  frames(2);
  EXPECT_EQ(physics.bodyCount(), 0u);
}

TEST_F(PhysicsTest, StopRemovesEverythingAndStartRunsAgain) {
  floor();
  auto b = box(0, 0, 20, 20);
  Body body = physics.addBody(*b, BodyType::Dynamic);
  physics.stop();
  EXPECT_FALSE(body.valid());
  EXPECT_EQ(physics.bodyCount(), 0u);
  physics.start();
  // Stopping takes the bodies but not their objects, so the same box can be given a new body.
  Body again = physics.addBody(*b, BodyType::Dynamic);
  frames(5);
  EXPECT_GT(b->y, 0);
  EXPECT_TRUE(again.valid());
}

TEST_F(PhysicsTest, UnknownBodyTypeAndBadFixturesAreRefused) {
  auto b = box(0, 0, 20, 20);
  auto empty = box(0, 0, 0, 0);
  EXPECT_THROW(physics.addBody(*b, "floating", {FixtureDef::objectBox()}), std::invalid_argument);
  struct Case {
    const char* what;
    FixtureDef def;
    DisplayObject* obj;
  } cases[] = {
      {"two points", FixtureDef::polygon({{0, 0}, {10, 0}}), b.get()},
      {"nine points", FixtureDef::polygon({{0, 0}, {1, 0}, {2, 0}, {3, 1}, {3, 2}, {2, 3}, {1, 3}, {0, 2}, {-1, 1}}), b.get()},
      {"collinear", FixtureDef::polygon({{0, 0}, {10, 0}, {20, 0}}), b.get()},
      {"zero box", FixtureDef::box(0, 5), b.get()},
      {"negative circle", FixtureDef::circle(-3), b.get()},
      {"object without size", FixtureDef::objectBox(), empty.get()},
      {"flat outline", FixtureDef::outline({{0, 0}, {5, 0}, {10, 0}}), b.get()},
      {"one-point chain", FixtureDef::chain({{0, 0}, {0, 0}}), b.get()},
      {"negative density", FixtureDef::box(5, 5).withDensity(-1), b.get()},
  };
  // A negative radius is refused, while a radius of 0 is valid and takes the object's size, as the
  // collision test below shows.
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(physics.addBody(*c.obj, BodyType::Dynamic, {c.def}), std::invalid_argument);
  }
  // A refused call leaves no half-made body behind.
  EXPECT_EQ(physics.bodyCount(), 0u);
  // An empty fixture list is an error, unlike leaving the argument out, which gives the body a
  // default shape.
  EXPECT_THROW(physics.addBody(*b, BodyType::Dynamic, {}), std::invalid_argument);
}

TEST_F(PhysicsTest, EveryFixtureKindCollides) {
  floor(300);
  struct Case {
    const char* what;
    FixtureDef def;
    // It is 300 minus the shape's lowest point below the origin. The offset box has half-height 5
    // and its centre 20 down, so 300 - 25 = 275; the circle of radius 0 gets 10 from the 20-unit
    // object, so 290.
    float restY;  // expected y of the body origin at rest
  } cases[] = {
      {"object box", FixtureDef::objectBox(), 290},
      {"offset box", FixtureDef::box(10, 5, 0, 20), 275},
      {"circle", FixtureDef::circle(8), 292},
      {"circle from size", FixtureDef::circle(0), 290},
      {"triangle, clockwise", FixtureDef::polygon({{-10, 10}, {0, -10}, {10, 10}}), 290},
      {"triangle, counter-clockwise", FixtureDef::polygon({{10, 10}, {0, -10}, {-10, 10}}), 290},
      {"U outline", FixtureDef::outline({{-10, -10}, {-5, -10}, {-5, 5}, {5, 5}, {5, -10}, {10, -10}, {10, 10}, {-10, 10}}), 290},
  };
  // Steps of 60 keep the 20-wide shapes clear of one another, from -900 to -540.
  float x = -900;
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto b = box(x, 200, 20, 20);
    x += 60;
    Body body = physics.addBody(*b, BodyType::Dynamic, {c.def});
    // Without this a triangle or the offset box could tip over, and y would no longer tell how far
    // the shape reaches down.
    body.setFixedRotation(true);
    frames(120);
    EXPECT_NEAR(b->y, c.restY, 0.6);
  }
}

TEST_F(PhysicsTest, StaticChainGroundCarriesBodies) {
  auto ground = box(0, 300, 1, 1);
  physics.addBody(*ground, BodyType::Static, {FixtureDef::chain({{-200, 0}, {0, 20}, {200, 0}})});
  auto b = box(0, 200, 20, 20);
  physics.addBody(*b, BodyType::Dynamic);
  frames(120);
  // The flat box touches the slopes with its corners, 10 to either side of the dip, where the line
  // is at 319. It therefore sits nearer 309, which the tolerance allows for.
  EXPECT_NEAR(b->y, 310, 1.5);  // in the dip of the line at y 320
}

// A pushed walker: its x is written every frame while physics keeps its y and velocity.
TEST_F(PhysicsTest, MovingADynamicBodysXKeepsItsFallAndItsVelocity) {
  floor(300);
  auto b = box(0, 100, 20, 20);
  Body body = physics.addBody(*b, BodyType::Dynamic);
  body.setFixedRotation(true);
  frames(5);
  float vyBefore = body.linearVelocity().y;
  EXPECT_GT(vyBefore, 0);
  for (int i = 0; i < 5; ++i) {
    // Only x is changed, and y goes back as the step left it, so the fall goes on: about 75
    // units/s before the loop and 150 after it.
    b->x += 2;
    frames(1);
  }
  EXPECT_NEAR(b->x, 10, 0.01);
  EXPECT_GT(body.linearVelocity().y, vyBefore);  // still falling, faster
  frames(60);
  EXPECT_NEAR(b->y, 290, 0.5);
  EXPECT_NEAR(b->x, 10, 0.01);
  EXPECT_EQ(b->rotation, 0);
}

// A climber: made static it hangs where it is put, however its y is moved; made dynamic
// again it falls and its new contacts begin as usual.
TEST_F(PhysicsTest, ABodyMadeStaticHangsAndMadeDynamicFallsAndTouchesAgain) {
  auto f = floor(300);
  auto b = box(0, 280, 20, 20, "box");
  Body body = physics.addBody(*b, BodyType::Dynamic);
  std::vector<std::string> seen;
  physics.addCollisionListener(*b, [&](CollisionEvent& e) {
    seen.push_back(e.phase);
    return true;
  });
  // A drop of 10 units takes about nine steps, so the box has reached the floor by now.
  frames(10);
  body.setType(BodyType::Static);
  // No frame has run since the type changed: "ended" arrives from within setType itself.
  ASSERT_EQ(seen, (std::vector<std::string>{"began", "ended"}));
  const float y0 = b->y;
  for (int i = 0; i < 30; ++i) {
    b->y -= 3;
    frames(1);
  }
  // Thirty moves of 3 units. Steps do not write to a static body's object, so nothing pulls it
  // back.
  EXPECT_NEAR(b->y, y0 - 90, 0.01);
  body.setType(BodyType::Dynamic);
  body.setLinearVelocity(0, 0);
  frames(60);
  EXPECT_NEAR(b->y, 290, 0.5);
  EXPECT_EQ(seen, (std::vector<std::string>{"began", "ended", "began"}));
}

// Damping brakes a sliding body; without it the body keeps its speed on a frictionless floor.
TEST_F(PhysicsTest, LinearDampingBrakesAndImpulsesAtTheCentreDoNotTurn) {
  auto f = box(0, 310, 4000, 20, "ice");
  physics.addBody(*f, BodyType::Static, {FixtureDef::objectBox().withFriction(0)});
  auto b = box(0, 260, 28, 70);
  Body body = physics.addBody(*b, BodyType::Dynamic, {FixtureDef::box(14, 35).withFriction(0)});
  body.setFixedRotation(true);
  frames(20);
  body.applyLinearImpulse(1.5f, 0);
  frames(1);
  float v = body.linearVelocity().x;
  EXPECT_GT(v, 10);
  frames(30);
  // Checked before damping is set, to show that neither friction nor anything else slows the box.
  // The stop that follows is then the damping's doing.
  EXPECT_NEAR(body.linearVelocity().x, v, 0.5);
  body.setLinearDamping(40);
  frames(20);
  EXPECT_LT(std::abs(body.linearVelocity().x), 0.1);
  EXPECT_EQ(b->rotation, 0);
}
