// The fight cloud: its parts, the endless turning and the shaking about where it was put.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "anim/Tween.h"
#include "fixtures/EngineFixture.h"
#include "render/Factories.h"
#include "render/Renderer.h"
#include "sources/effects/blizzard/Blizzard.h"

using namespace tiptoe;

namespace {

// Runs the fight cloud on the fixed-step clock and reads its parts from outside. The tests create
// a cloud, which has no parent at first, insert it into a fresh group, let time pass with ms or
// engine->step, and then compare alpha, rotation, position or pixels. The loops belong to the
// cloud, so removing the group that holds it must end them too. Expected angles carry a tolerance,
// because a reading falls on a frame and not on an exact moment.
struct Cloud : game_test::EngineFixture {
  Cloud() : EngineFixture("blizzard") {}
};

}  // namespace

TEST_F(Cloud, TheCloudHoldsTheFightersUnderTwoPuffsAndFadesIn) {
  auto cloud = Blizzard::create(100, 200, 0.3f);
  EXPECT_EQ(cloud->parent(), nullptr) << "the caller inserts it";
  EXPECT_FLOAT_EQ(cloud->xScale, 0.3f);
  EXPECT_EQ(cloud->fighters->index(), 0);
  EXPECT_EQ(cloud->puff1->index(), 1);
  EXPECT_EQ(cloud->puff2->index(), 2);
  EXPECT_FLOAT_EQ(cloud->puff2->xScale, 0.75f);
  EXPECT_FLOAT_EQ(cloud->cat->x, 85);
  EXPECT_FLOAT_EQ(cloud->cat->rotation, 90);
  EXPECT_FLOAT_EQ(cloud->gecko->x, -150);
  EXPECT_FLOAT_EQ(cloud->gecko->xScale, 0.04f);
  EXPECT_FLOAT_EQ(cloud->gecko->rotation, -90);
  EXPECT_FLOAT_EQ(cloud->alpha, 0);
  auto room = eng::newGroup(nullptr);
  room->insert(cloud);
  ms(250);
  EXPECT_NEAR(cloud->alpha, 0.9f, 1e-4);
}

TEST_F(Cloud, ThePartsTurnWithoutEnd) {
  auto room = eng::newGroup(nullptr);
  auto cloud = Blizzard::create(0, 0, 1);
  room->insert(cloud);
  ms(1000.0 / 60);
  // 750 degrees in 2500 ms is 300 a second, or 5 in a sixtieth of a second, so the tolerance of 10
  // is two frames. The fighters turn more slowly, 250 a second, and against the first puff.
  ms(2500);  // two and a half turns of their loops
  EXPECT_NEAR(cloud->puff1->rotation, 750, 10);
  EXPECT_NEAR(cloud->puff2->rotation, -750, 10);
  EXPECT_NEAR(cloud->fighters->rotation, -625, 10);
}

TEST_F(Cloud, ItShakesAboutWhereItWasPutInItsParentsUnits) {
  for (float scale : {0.3f, 1.0f}) {
    SCOPED_TRACE(scale);
    auto room = eng::newGroup(nullptr);
    auto cloud = Blizzard::create(100, 200, scale);
    room->insert(cloud);
    // The largest offsets are gathered at each step, because the position at the end alone could
    // happen to lie near the middle.
    float maxDx = 0, maxDy = 0;
    bool moved = false;
    for (int i = 0; i < 600; ++i) {  // ten seconds
      engine->step();
      maxDx = std::max(maxDx, std::abs(cloud->x - 100));
      maxDy = std::max(maxDy, std::abs(cloud->y - 200));
      moved = moved || cloud->x != 100;
    }
    EXPECT_TRUE(moved);
    // The limits are the same for scale 0.3 and 1.0, which is what ties the shake to the parent's
    // units. The extra 0.001 absorbs float rounding.
    EXPECT_LE(maxDx, 10.001f);
    EXPECT_LE(maxDy, 20.001f);
    EXPECT_GT(maxDy, 5) << "it shakes the full span, not a scaled-down one";
    EXPECT_FLOAT_EQ(cloud->baseX, 100);
    room->removeSelf();
  }
}

TEST_F(Cloud, RemovingTheCloudEndsItsLoops) {
  auto room = eng::newGroup(nullptr);
  auto cloud = Blizzard::create(0, 0, 1);
  room->insert(cloud);
  ms(500);
  size_t running = eng::transition().active();
  // Guards the zero below: without loops running first, an empty transition list would prove
  // nothing.
  EXPECT_GE(running, 4u);
  room->removeSelf();
  ms(1500);
  EXPECT_EQ(eng::transition().active(), 0u);
}

// The cloud over a bright room. With TIPTOE_SCREENSHOT_DIR set, the frame is written there as
// blizzard.png to be looked at.
TEST_F(Cloud, TheCloudCoversTheFightWhereItWasPut) {
  const auto& m = eng::display();
  auto room = eng::newGroup(nullptr);
  auto wall = eng::newRect(room, m.centerX(), m.centerY(), m.actualContentWidth, m.actualContentHeight);
  wall->setFillColor(0.55f, 0.8f, 0.95f);
  auto cloud = Blizzard::create(m.centerX(), m.centerY(), 0.4f);
  room->insert(cloud);
  ms(700);
  auto& r = eng::renderer();
  r.renderNow();
  if (const char* dir = std::getenv("TIPTOE_SCREENSHOT_DIR")) r.screenshot(std::string(dir) + "/blizzard.png");
  // The corner lies on the wall and away from the cloud, so it serves as the reference colour for
  // the ring below.
  eng::Color corner = r.pixelAt(m.screenOriginX + 3, m.screenOriginY + 3);
  EXPECT_NEAR(corner.b, 0.95f, 0.02f);
  // The puffs ring the fight: most points on a circle round its middle are cloud, not wall.
  int covered = 0;
  for (int i = 0; i < 16; ++i) {
    double a = i * 3.14159265 / 8;
    // Sixteen points, 22.5 degrees apart, on a circle of 35 units. Twelve of them, three quarters,
    // must differ from the wall, which leaves room for gaps between the puffs.
    eng::Color c = r.pixelAt(cloud->x + 35 * static_cast<float>(std::cos(a)), cloud->y + 35 * static_cast<float>(std::sin(a)));
    if (std::abs(c.r - corner.r) + std::abs(c.b - corner.b) > 0.1f) ++covered;
  }
  EXPECT_GE(covered, 12);
}
