// The weighing scales: a mirrored decoration that offers nothing.
#include "sources/devices/Weight/Class.h"
#include "tests/sources/devices/DeviceFixture.h"

using namespace tiptoe;
using namespace device_test;

namespace {

struct WeightTest : DeviceFixture {};

TEST_F(WeightTest, MirroredSoThePanAtLocalLeftIsDrawnOnTheRight) {
  auto scales = Weight::create(world, 200, 150, 0.32f);
  ASSERT_EQ(scales->pictures().size(), 6u);
  auto& leftInFile = scales->pictures()[4];  // "waga1.png" at local x -83
  EXPECT_NE(leftInFile->texture->label.find("waga1.png"), std::string::npos);
  // The local x of -83 lands right of the centre: 200 + 83 * 0.32 = 226.56. Only x is mirrored; y
  // keeps its sign, 150 - 14 * 0.32 = 145.52.
  const eng::Vec2 p = leftInFile->localToContent({0, 0});
  EXPECT_NEAR(p.x, 200 + 83 * 0.32f, 1e-3);
  EXPECT_NEAR(p.y, 150 - 14 * 0.32f, 1e-3);
  EXPECT_FLOAT_EQ(scales->pictures()[3]->rotation, 14);
}

TEST_F(WeightTest, IsNeverOffered) {
  auto scales = Weight::create(world, 200, 150, 0.32f);
  // Added to the level with the hero standing exactly on it, so it is its lack of an item, not
  // distance, that keeps it from being offered.
  level->addObject(scales);
  standAt(200, 150);
  EXPECT_FALSE(scales->iparent());
  EXPECT_FALSE(offered());
  EXPECT_TRUE(scales->bodies().empty());
}

}  // namespace
