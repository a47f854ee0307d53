// Things made of welded pieces that fall as one and break apart, and the filters that decide
// what they fall through.
#include <cmath>
#include <vector>

#include "PhysicsFixture.h"

using namespace eng;
using namespace phys_test;

namespace {

float dist(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
Vec2 at(const DisplayObject& o) { return {o.x, o.y}; }

// Four triangles of a 40 by 40 square around (cx, cy), each a body of its own at the centre of
// its triangle, welded to the first at the square's centre: the shape of a breakable cup. As
// with the cups, the pieces' mask leaves out their own category, so they never touch each other.
struct Welded {
  std::vector<std::shared_ptr<Box>> pieces;
  std::vector<Body> bodies;
  std::vector<Joint> joints;
};

}  // namespace

class BreakApartTest : public PhysicsTest {
 protected:
  Welded square(float cx, float cy, CollisionFilter filter = {2, 0xFFFD, 0}) {
    const Vec2 corners[] = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
    Welded w;
    for (int i = 0; i < 4; ++i) {
      Vec2 a{0, 0}, b = corners[i], c = corners[(i + 1) % 4];
      Vec2 mid{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
      auto piece = box(cx + mid.x, cy + mid.y, 10, 10);
      FixtureDef f = FixtureDef::polygon({{a.x - mid.x, a.y - mid.y}, {b.x - mid.x, b.y - mid.y}, {c.x - mid.x, c.y - mid.y}})
                         .withBounce(0.5f);
      f.filter = filter;
      w.bodies.push_back(physics.addBody(*piece, BodyType::Static, {f}));
      w.bodies.back().setSensor(true);  // hangs, blocking nothing
      w.pieces.push_back(piece);
    }
    for (int i = 1; i < 4; ++i) w.joints.push_back(physics.weld(*w.pieces[0], w.pieces[i].get(), {cx, cy}));
    return w;
  }
};

TEST_F(BreakApartTest, WeldedPiecesHangStillThenFallAsOneAndScatterWhenTheWeldsGo) {
  auto ground = floor(300);
  Welded cup = square(100, 100);
  ASSERT_EQ(physics.jointCount(), 3u);
  frames(30);
  EXPECT_NEAR(cup.pieces[0]->y, 100 - 40.0f / 3, 0.01) << "static pieces hang in place";

  // Falls: dynamic and solid, each piece given the same push, as the hero's touch does.
  for (Body& b : cup.bodies) {
    b.setType(BodyType::Dynamic);
    b.setSensor(false);
    b.setLinearVelocity(60, 0);
  }
  std::vector<float> gaps;
  for (int i = 1; i < 4; ++i) gaps.push_back(dist(at(*cup.pieces[0]), at(*cup.pieces[i])));

  // The first piece to touch the floor breaks the welds, from inside the step.
  bool broken = false;
  std::vector<Vec2> velocityAtBreak;
  for (auto& p : cup.pieces)
    physics.addCollisionListener(*p, [&](CollisionEvent& e) {
      if (e.phase != "began" || e.other != ground.get() || broken) return true;
      broken = true;
      for (Joint& j : cup.joints) j.remove();
      EXPECT_EQ(physics.jointCount(), 3u) << "removal waits for the end of the step";
      for (Body& b : cup.bodies) velocityAtBreak.push_back(b.linearVelocity());
      return true;
    });
  for (int i = 0; i < 120 && !broken; ++i) {
    frames(1);
    if (broken) break;
    for (int k = 1; k < 4; ++k) EXPECT_NEAR(dist(at(*cup.pieces[0]), at(*cup.pieces[k])), gaps[k - 1], 0.5f);
  }
  ASSERT_TRUE(broken);
  EXPECT_EQ(physics.jointCount(), 0u);
  EXPECT_GT(cup.pieces[0]->x, 110) << "the push carried the whole cup sideways";
  for (const Vec2& v : velocityAtBreak) {
    EXPECT_NEAR(v.x, 60, 10) << "every piece kept the push";
    EXPECT_GT(v.y, 100) << "and the fall";
  }
  for (auto& j : cup.joints) EXPECT_FALSE(j.valid());
  frames(90);
  bool apart = false;
  for (int k = 1; k < 4; ++k) apart |= std::fabs(dist(at(*cup.pieces[0]), at(*cup.pieces[k])) - gaps[k - 1]) > 2;
  EXPECT_TRUE(apart) << "free pieces tumble apart";
  for (auto& p : cup.pieces) EXPECT_LT(p->y, 301) << "and stay on the floor";
}

TEST_F(BreakApartTest, RemovingAWeldTwiceOrAfterItsPieceWentIsHarmless) {
  Welded cup = square(100, 100);
  cup.joints[0].remove();
  cup.joints[0].remove();
  cup.pieces[2]->removeSelf();
  EXPECT_FALSE(cup.joints[1].valid());
  cup.joints[1].remove();
  EXPECT_EQ(physics.jointCount(), 1u);
  for (Body& b : cup.bodies) b.setType(BodyType::Dynamic);  // the removed piece's handle is inert
  frames(10);
  EXPECT_GT(cup.pieces[0]->y, 100 - 40.0f / 3);
}

// The level's shared filters: what falls through what.
TEST_F(BreakApartTest, FiltersDecideWhatAFallingThingPassesThrough) {
  struct Case {
    const char* what;
    CollisionFilter falling, ledge;
    bool lands;
  } cases[] = {
      {"cup on the chair top", {32768, 4063, 0}, {1, 0xFFFF, 0}, true},
      {"cup through the table top", {32768, 4063, 0}, {1, 32767, 0}, false},
      {"cup through the shelf", {32768, 4063, 0}, {4096, 65470, 0}, false},
      {"cage on the table top", {1, 61407, 0}, {1, 32767, 0}, true},
      {"cage through the sill", {1, 61407, 0}, {4096, 65470, 0}, false},
      {"same negative group never touches", {1, 0xFFFF, -3}, {1, 0xFFFF, -3}, false},
      {"same positive group always touches", {32768, 0, 5}, {1, 0, 5}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    physics.stop();
    physics.start();
    auto ledge = box(0, 210, 200, 20);
    FixtureDef lf = FixtureDef::objectBox();
    lf.filter = c.ledge;
    physics.addBody(*ledge, BodyType::Static, {lf});
    auto thing = box(0, 150, 20, 20);
    FixtureDef tf = FixtureDef::objectBox();
    tf.filter = c.falling;
    physics.addBody(*thing, BodyType::Dynamic, {tf});
    frames(60);
    if (c.lands) EXPECT_NEAR(thing->y, 190, 1);
    else EXPECT_GT(thing->y, 260);
  }
}

TEST_F(BreakApartTest, EachFixtureKeepsItsOwnFilter) {
  floor(300);
  auto thing = box(0, 200, 20, 20);
  // The lower box is masked out of everything; the one 30 above is solid.
  physics.addBody(*thing, BodyType::Dynamic,
                  {FixtureDef::box(10, 10, 0, 0).withFilter(2, 0), FixtureDef::box(10, 10, 0, -30).withGroup(0)});
  Body b = physics.body(*thing);
  b.setFixedRotation(true);
  frames(120);
  EXPECT_NEAR(thing->y, 300 - 10 + 30, 1) << "stands on its upper box, the lower one sunk into the floor";
}

TEST_F(BreakApartTest, PulleyLengthsStartAsTheRopesAndKeepTheirSum) {
  auto a = box(0, 100, 20, 20), b = box(100, 60, 20, 20);
  physics.addBody(*a, BodyType::Dynamic, {FixtureDef::objectBox().withDensity(2)});
  physics.addBody(*b, BodyType::Dynamic);
  Joint p = physics.pulley(*a, *b, {0, 0}, {100, 0}, {0, 90}, {100, 60}, 0.75f);
  EXPECT_NEAR(p.lengthA(), 90, 0.01);
  EXPECT_NEAR(p.lengthB(), 60, 0.01);
  frames(30);
  EXPECT_GT(p.lengthA(), 95) << "the heavier side goes down";
  EXPECT_NEAR(p.lengthA() + 0.75f * p.lengthB(), 90 + 0.75f * 60, 0.5);
  b->removeSelf();
  EXPECT_FLOAT_EQ(p.lengthA(), 0);
  EXPECT_FALSE(p.valid());
}

// The level's cage rig in the engine's own units: released by the nail, the cage must land
// softly (200 units per second or less) only with the weight hung on the damped chain end.
TEST_F(BreakApartTest, TheCageLandsSoftlyOnlyWithTheWeightOnTheDampedChainEnd) {
  struct Case {
    bool weight;
    bool soft;
  } cases[] = {{true, true}, {false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weight ? "with the weight" : "without");
    physics.stop();
    physics.start();
    const float cx = 288, cy = 192;
    auto table = box(cx + 25, cy + 53, 205, 5, "table");
    physics.addBody(*table, BodyType::Static, {FixtureDef::objectBox().withFilter(1, 32767)});
    auto cage = box(cx - 20, cy - 90, 50, 70, "cage");
    physics.addBody(*cage, BodyType::Dynamic,
                    {FixtureDef::polygon({{-25, -30}, {25, -30}, {25, 40}, {-25, 45}}).withDensity(1.8f).withFilter(1, 61407)});
    auto end = box(cx + 60, cy, 20, 20, "chainEnd");
    Body endBody = physics.addBody(*end, BodyType::Static, {FixtureDef::circle(3).withDensity(15).withFilter(1, 0)});
    physics.pulley(*cage, *end, {cx - 30, cy - 192}, {cx + 60, cy - 192}, {cage->x, cage->y - 30}, {end->x, end->y}, 0.75f);
    DisplayObject* prev = end.get();
    std::vector<std::shared_ptr<Box>> links;
    for (int i = 0; i < 8; ++i) {
      auto link = box(end->x, end->y + 3 + 5 * i, 6, 3);
      Body lb = physics.addBody(*link, BodyType::Dynamic, {FixtureDef::objectBox().withFilter(1, 0)});
      lb.setLinearDamping(1);
      if (i == 7) lb.setAngularDamping(5);
      physics.pivot(*link, prev, i == 0 ? Vec2{link->x, end->y} : Vec2{prev->x, prev->y + 4});
      links.push_back(link);
      prev = link.get();
    }
    std::shared_ptr<Box> weight;
    if (c.weight) {
      weight = box(cx + 60, cy, 12, 12, "weight");
      physics.addBody(*weight, BodyType::Dynamic, {FixtureDef::circle(6).withDensity(10).withFilter(1, 0)});
      physics.pivot(*weight, end.get(), {end->x, end->y});
      endBody.setLinearDamping(40);
    }
    frames(30);
    float landing = -1;
    physics.addCollisionListener(*cage, [&](CollisionEvent& e) {
      if (e.phase == "began" && landing < 0) landing = e.selfVelocity.y;
      return true;
    });
    endBody.setType(BodyType::Dynamic);  // the nail comes out
    for (int i = 0; i < 600 && landing < 0; ++i) frames(1);
    ASSERT_GE(landing, 0) << "the cage reached the table";
    if (c.soft) EXPECT_LE(landing, 200);
    else EXPECT_GT(landing, 200);
    RecordProperty(c.weight ? "landingWithWeight" : "landingWithout", std::to_string(landing));
  }
}
