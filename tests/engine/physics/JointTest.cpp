#include <cmath>
#include <vector>

#include "PhysicsFixture.h"

using namespace eng;
using namespace phys_test;

namespace {
float dist(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

// The level's pulley rig: a cage on one rope, a chain end with a chain of pinned links on the
// other, ratio 0.75. The chain end is fixed at first, then let go.
TEST_F(PhysicsTest, PulleyWithRatioAndAChainOfPivotsHoldTogether) {
  const float cx = 240, cy = 160;
  floor(cy + 15);  // the table: the cage lands after a short drop, before the chain end nears the pulley
  auto cage = box(cx - 20, cy - 90, 50, 70, "cage");
  physics.addBody(*cage, BodyType::Dynamic,
                  {FixtureDef::polygon({{-25, -30}, {25, -30}, {25, 40}, {-25, 45}}).withDensity(1.8f).withFilter(1, 61407)});
  auto end = box(cx + 60, cy, 20, 20, "chainEnd");
  Body endBody = physics.addBody(*end, BodyType::Static, {FixtureDef::circle(3).withDensity(15).withFilter(1, 0)});
  Joint pulley = physics.pulley(*cage, *end, {cx - 30, cy - 192}, {cx + 60, cy - 192}, {cage->x, cage->y - 30},
                                {end->x, end->y}, 0.75f);
  ASSERT_TRUE(pulley.valid());
  const float total = pulley.lengthA() + 0.75f * pulley.lengthB();
  std::vector<Joint> pins;
  std::vector<std::shared_ptr<Box>> links;
  DisplayObject* prev = end.get();
  for (int i = 0; i < 8; ++i) {
    auto link = box(end->x, end->y + 3 + 5 * i, 6, 3);
    Body lb = physics.addBody(*link, BodyType::Dynamic, {FixtureDef::objectBox().withFilter(1, 0)});
    lb.setLinearDamping(1);
    Vec2 at = i == 0 ? Vec2{link->x, end->y} : Vec2{prev->x, prev->y + 4};
    pins.push_back(physics.pivot(*link, prev, at));
    links.push_back(link);
    prev = link.get();
  }
  EXPECT_EQ(physics.jointCount(), 9u);
  auto holds = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_NEAR(pulley.lengthA() + 0.75f * pulley.lengthB(), total, 0.5f);
    for (auto& p : pins) EXPECT_LT(dist(p.anchorA(), p.anchorB()), 1.0f);
  };
  frames(120);
  holds("fixed");
  EXPECT_NEAR(cage->y, cy - 90, 1.0f);  // hangs while the chain end is fixed
  endBody.setType(BodyType::Dynamic);   // the nail comes out: the heavy cage goes down
  float cageBefore = cage->y, endBefore = end->y;
  for (int i = 0; i < 4; ++i) {
    frames(10);
    holds("moving");
  }
  EXPECT_GT(cage->y, cageBefore + 50);  // came down onto the table
  EXPECT_LT(end->y, endBefore - 60);    // the chain end rose faster, pulling its links along
  EXPECT_LT(links.back()->y, endBefore + 45);
}

TEST_F(PhysicsTest, TeleportedStaticBodyCarriesItsWeldedPieceAndWakesIt) {
  auto holder = box(100, 100, 20, 20, "holder");
  physics.addBody(*holder, BodyType::Static);
  auto piece = box(120, 100, 20, 20, "piece");
  Body pieceBody = physics.addBody(*piece, BodyType::Dynamic);
  Joint weld = physics.weld(*piece, holder.get(), {110, 100});
  frames(120);
  ASSERT_FALSE(pieceBody.isAwake());  // held still long enough to sleep
  EXPECT_NEAR(piece->x, 120, 0.5);
  EXPECT_NEAR(piece->y, 100, 0.5);
  holder->x = 200;  // code or a tween moves the static body
  holder->y = 60;
  frames(1);
  EXPECT_TRUE(pieceBody.isAwake());
  frames(60);
  EXPECT_FLOAT_EQ(holder->x, 200);
  EXPECT_NEAR(piece->x, 220, 0.5);
  EXPECT_NEAR(piece->y, 60, 0.5);
  EXPECT_NEAR(piece->rotation, 0, 1);
  EXPECT_TRUE(weld.valid());
}

TEST_F(PhysicsTest, JointHandlesTurnInertWhenABodyGoesOrTheJointIsRemoved) {
  auto a = box(0, 0, 10, 10);
  auto b = box(20, 0, 10, 10);
  auto c = box(40, 0, 10, 10);
  physics.addBody(*a, BodyType::Static);
  physics.addBody(*b, BodyType::Dynamic);
  physics.addBody(*c, BodyType::Dynamic);
  Joint ab = physics.pivot(*b, a.get(), {10, 0});
  Joint bc = physics.weld(*c, b.get(), {30, 0});
  Joint toWorld = physics.pivot(*c, nullptr, {40, 0});
  EXPECT_EQ(physics.jointCount(), 3u);
  toWorld.remove();
  EXPECT_FALSE(toWorld.valid());
  b->removeSelf();
  EXPECT_FALSE(ab.valid());
  EXPECT_FALSE(bc.valid());
  EXPECT_EQ(physics.jointCount(), 0u);
  bc.setMotorSpeed(10);  // harmless
  EXPECT_FLOAT_EQ(ab.angle(), 0);
  frames(10);
  EXPECT_GT(c->y, 0);  // free now
  EXPECT_THROW(physics.pivot(*a, b.get(), {0, 0}), std::invalid_argument);  // b has no body
  EXPECT_THROW(physics.pivot(*a, a.get(), {0, 0}), std::invalid_argument);
  EXPECT_THROW(physics.pulley(*a, *c, {0, 0}, {0, -10}, {0, 10}, {40, 0}, 0), std::invalid_argument);
}

TEST_F(PhysicsTest, PivotLimitsAndMotor) {
  auto arm = box(30, 0, 60, 4, "arm");
  Body body = physics.addBody(*arm, BodyType::Dynamic);
  PivotOptions limited;
  limited.enableLimit = true;
  limited.lowerAngle = -10;
  limited.upperAngle = 30;
  Joint j = physics.pivot(*arm, nullptr, {0, 0}, limited);
  frames(120);  // swings down (clockwise) until the upper limit
  EXPECT_NEAR(j.angle(), 30, 1.5);
  EXPECT_NEAR(arm->rotation, 30, 1.5);
  j.setLimitEnabled(false);
  j.setMotorEnabled(true);
  j.setMaxMotorTorque(1000);
  j.setMotorSpeed(-90);  // counter-clockwise, against gravity
  frames(60);
  EXPECT_NEAR(body.angularVelocity(), -90, 1);
  EXPECT_LT(arm->rotation, 0);
}

TEST_F(PhysicsTest, DistanceRopeAndPistonJoints) {
  auto anchor = box(0, 0, 4, 4);
  physics.addBody(*anchor, BodyType::Static);
  auto rodEnd = box(50, 0, 4, 4), ropeEnd = box(-30, 0, 4, 4), slider = box(0, 50, 4, 4);
  for (auto* o : {rodEnd.get(), ropeEnd.get(), slider.get()}) physics.addBody(*o, BodyType::Dynamic);
  Joint rod = physics.distance(*anchor, *rodEnd, {0, 0}, {50, 0});
  Joint rope = physics.rope(*anchor, *ropeEnd, {0, 0}, {-30, 0}, 60);
  PistonOptions po;
  po.enableLimit = true;
  po.lowerTranslation = -20;
  po.upperTranslation = 20;
  Joint piston = physics.piston(*anchor, *slider, {0, 50}, {0, 1}, po);
  EXPECT_NEAR(rod.length(), 50, 0.01);
  EXPECT_NEAR(rope.length(), 60, 0.01);
  frames(180);
  EXPECT_NEAR(std::hypot(rodEnd->x, rodEnd->y), 50, 0.5);   // swings on a stiff rod
  EXPECT_NEAR(std::hypot(ropeEnd->x, ropeEnd->y), 60, 0.5); // slack rope pulled tight below
  EXPECT_NEAR(slider->x, 0, 0.01);                          // slides straight down to its limit
  EXPECT_NEAR(slider->y, 70, 0.5);
  rope.setLength(40);
  frames(120);
  EXPECT_LE(std::hypot(ropeEnd->x, ropeEnd->y), 40.5);
  EXPECT_EQ(piston.kind(), Joint::Kind::Piston);
}

TEST_F(PhysicsTest, JointsAskedForInACallbackAreMadeAfterTheStep) {
  auto f = floor(300);
  auto b = box(0, 250, 20, 20);
  physics.addBody(*b, BodyType::Dynamic);
  Joint made;
  physics.addCollisionListener(*b, [&](CollisionEvent& e) {
    if (e.phase == "began" && !made.valid()) {
      b->y = 100;  // asked for in the callback: carried out after the step
      made = physics.pivot(*b, nullptr, {0, 100});
      EXPECT_TRUE(made.valid());
      EXPECT_EQ(physics.jointCount(), 0u);
    }
    return true;
  });
  frames(60);
  EXPECT_EQ(physics.jointCount(), 1u);
  EXPECT_NEAR(b->y, 100, 0.5);  // hangs from the pivot made at the teleported place
  EXPECT_NEAR(b->x, 0, 0.5);
}

TEST_F(PhysicsTest, OutlinesAreDrawnInContentCoordinates) {
  auto g = make<Group>(nullptr);
  g->x = 100;
  auto b = make<Box>(g, 20.f, 10.f);
  physics.addBody(*b, BodyType::Static);
  auto c = make<Box>(g, 10.f, 10.f);
  c->x = 40;
  physics.addBody(*c, BodyType::Dynamic, {FixtureDef::circle(5)});
  physics.pivot(*c, b.get(), {20, 0});
  std::vector<std::pair<Vec2, Vec2>> segs;
  physics.drawOutlines([&](Vec2 a, Vec2 z, Color) { segs.push_back({a, z}); });
  ASSERT_EQ(segs.size(), 4u + 17u + 3u);  // box edges, circle and its radius, joint
  Bounds box;
  for (int i = 0; i < 4; ++i) box.add(segs[i].first);
  EXPECT_NEAR(box.xMin, 90, 0.01);
  EXPECT_NEAR(box.xMax, 110, 0.01);
  EXPECT_NEAR(box.yMin, -5, 0.01);
}
