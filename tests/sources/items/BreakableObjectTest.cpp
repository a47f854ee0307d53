// The breakable object: nine welded pieces that hang, fall whole and shatter when the welds go.
#include <cmath>

#include "ItemsFixture.h"
#include "render/Textures.h"
#include "sources/items/BreakableObject/Object.h"

using namespace items_test;
using tiptoe::BreakableObject;

namespace {

constexpr const char* kCup = "images/new_scene4/filizanka4.png";
const eng::CollisionFilter kCupFilter{32768, 4063, 0};

// Half the cross product of two edges; the absolute value makes the order of the corners
// irrelevant. For (0,0), (1,0), (0,1) it is |1*1 - 0*0| / 2 = 0.5.
float area(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c) { return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2; }
eng::Vec2 pos(const eng::DisplayObject& o) { return {o.x, o.y}; }
float dist(eng::Vec2 a, eng::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct Breakables : ItemsFixture {
  std::shared_ptr<BreakableObject> cup(float x, float y, float scale = 0.32f) {
    auto c = BreakableObject::create(room->mainView, kCup, x, y, scale, kCupFilter);
    c->addToScene(*room);
    return c;
  }
};

TEST_F(Breakables, NinePiecesCoverThePictureOnceWeldedToTheFirst) {
  float total = 0;
  const auto& p = BreakableObject::templatePoints();
  // Template points are fractions of the picture, whose whole area is therefore 1. A gap would
  // lower the sum and an overlap would raise it.
  for (const auto& t : BreakableObject::triangles()) total += area(p[t[0]], p[t[1]], p[t[2]]);
  EXPECT_NEAR(total, 1, 1e-5);

  auto c = cup(100, 100, 0.5f);
  auto texture = eng::textures().load(kCup);
  const float W = texture->width * 0.5f, H = texture->height * 0.5f;
  EXPECT_FLOAT_EQ(c->pictureWidth, W);
  EXPECT_FLOAT_EQ(c->sensor->contentBounds().width(), W);
  ASSERT_EQ(c->pTriangles.size(), 9u);
  ASSERT_EQ(c->joints.size(), 8u);
  for (auto& j : c->joints) EXPECT_TRUE(j.valid());
  // Piece 4 (P5, P8, P4) sits where the template puts it, textured by its template point.
  const auto& piece = *c->pTriangles[3];
  // A piece's vertices are relative to its own x and y, so the two are added to get a point in the
  // parent's space. The template point here is (0.6, 1), which lies 0.1 W right of the cup's
  // centre and 0.5 H below it.
  const eng::Vec2 p8 = {piece.x + piece.vertices[1].x, piece.y + piece.vertices[1].y};
  EXPECT_NEAR(p8.x, 100 + (0.6f - 0.5f) * W, 1e-3);
  EXPECT_NEAR(p8.y, 100 + (1 - 0.5f) * H, 1e-3);
  EXPECT_FLOAT_EQ(piece.uvs[1].x, 0.6f);
  EXPECT_FLOAT_EQ(piece.uvs[1].y, 1);
}

TEST_F(Breakables, AHangingCupIsStillAndMadeASensorBlocksNothing) {
  auto c = cup(0, 100);
  c->setSensor(true);
  auto stone = eng::newRect(room->mainView, 0, 40, 6, 6);
  eng::physics().addBody(*stone, eng::BodyType::Dynamic);
  std::vector<eng::Vec2> start;
  for (auto& p : c->pTriangles) start.push_back(pos(*p));
  frames(60);
  EXPECT_GT(stone->y, 200) << "fell through the cup";
  // Compared with exactly 0: a hanging piece must not move at all, so even a slight sag of the
  // welds would fail.
  for (size_t i = 0; i < start.size(); ++i) EXPECT_EQ(dist(pos(*c->pTriangles[i]), start[i]), 0);
}

// The level's use: the hero touches the sensor, the cup falls whole with a push, passes the
// table top that masks it out and shatters where a piece first meets the floor.
TEST_F(Breakables, ATouchedCupFallsWholeThroughTheTableAndShattersOnTheFloor) {
  // The table's mask 32767 holds the fifteen lowest bits and so lacks 32768, the cup's category.
  // One side refusing is enough for the two to pass through each other, although the cup's own
  // mask accepts category 1.
  auto table = ledge(0, 200, 300, {1, 32767, 0});
  auto c = cup(0, 100);
  c->setSensor(true);
  heroBody();
  bool fell = false, broken = false;
  int sensorTouches = 0;
  std::vector<float> gaps;
  c->collision = [&](eng::CollisionEvent& e) {
    if (e.phase != "began") return;
    if (c->isSensorRect(e.self) && e.other == hero.get()) {
      // Counted before the early return, so that a second touch after the fall began would still
      // show in the total.
      ++sensorTouches;
      if (fell) return;
      fell = true;
      c->fallDown();
      // The pieces were made sensors above and would sink through the floor as such; they turn
      // solid here so that they can land on it.
      c->setSensor(false);
      c->setLinearVelocity(40, 0);
    } else if (c->isPiece(e.self) && e.other == floor.get() && !broken) {
      broken = true;
      c->playShatterSfx();
      c->removeJoints();
    }
  };
  // The hero overlaps the cup for a single frame, and the fall must have started within it.
  hero->x = 0;
  hero->y = 100;
  frames(1);
  hero->x = -500;
  ASSERT_TRUE(fell);
  // Distances from the first piece, taken just after the fall began; while the welds hold they may
  // change by no more than 0.5.
  for (auto& p : c->pTriangles) gaps.push_back(dist(pos(*c->pTriangles[0]), pos(*p)));
  for (int i = 0; i < 120 && !broken; ++i) {
    frames(1);
    // The welds are already gone in the frame that broke the cup, so its distances are not
    // compared.
    if (broken) break;
    for (size_t k = 0; k < gaps.size(); ++k)
      EXPECT_NEAR(dist(pos(*c->pTriangles[0]), pos(*c->pTriangles[k])), gaps[k], 0.5f) << "falls as one";
  }
  ASSERT_TRUE(broken) << "passed the table and met the floor";
  EXPECT_EQ(sensorTouches, 1) << "the sensor stays where the cup was made";
  EXPECT_GT(c->pTriangles[0]->x, 5) << "the push carried it";
  for (auto& j : c->joints) EXPECT_FALSE(j.valid());
  frames(120);
  bool scattered = false;
  // Starts at 1 because the first piece's distance to itself stays 0. One piece shifted by more
  // than 2 units is enough to count as scattered.
  for (size_t k = 1; k < gaps.size(); ++k)
    scattered |= std::fabs(dist(pos(*c->pTriangles[0]), pos(*c->pTriangles[k])) - gaps[k]) > 2;
  EXPECT_TRUE(scattered);
  for (auto& p : c->pTriangles) EXPECT_GT(p->y, 200) << "no piece stopped on the table";
}

TEST_F(Breakables, TheHookGoesQuietWhenTheHolderGoes) {
  auto c = cup(0, 100);
  int calls = 0;
  c->collision = [&](eng::CollisionEvent&) { ++calls; };
  c->fallDown();
  // The hook belongs to the holder, while the contacts come from pieces that live on in the scene,
  // so a contact after this must find no hook to call.
  c.reset();  // the scene dropped it; its pieces still fall
  frames(90);
  EXPECT_EQ(calls, 0);
}

}  // namespace
