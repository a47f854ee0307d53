// The chest of drawers: registered as a pushable within 25 units of its corner spot; moved past
// its left limit it is done for good, past its right limit it only stops.
#include "sources/base/MovableObject.h"
#include "sources/devices/Commode/Commode.h"
#include "sources/other/interactive_item.h"
#include "tests/sources/devices/DeviceFixture.h"

using namespace tiptoe;
using namespace device_test;

namespace {

constexpr float kMinX = 250, kMaxX = 400;

struct CommodeTest : DeviceFixture {
  std::shared_ptr<Commode> chest;
  int moves = 0;

  void SetUp() override {
    DeviceFixture::SetUp();
    chest = Commode::create(world, 300, 200, 0.5f, kMinX, kMaxX);
    chest->movedCallback = [this] { ++moves; };
    chest->addToScene(*level);
  }
  void TearDown() override {
    chest.reset();
    DeviceFixture::TearDown();
  }
};

TEST_F(CommodeTest, RegisteredAsAPushableWithTheWholeChestGlowing) {
  EXPECT_EQ(chest->parent(), world.get());
  EXPECT_FLOAT_EQ(chest->xScale, 0.5f);
  auto item = chest->iparent();
  ASSERT_TRUE(item);
  EXPECT_EQ(item->actionType, ActionType::PUSH);
  EXPECT_FLOAT_EQ(item->radius, Commode::kRadius);
  EXPECT_FLOAT_EQ(item->offsetX, Commode::kOffsetX);
  EXPECT_FLOAT_EQ(item->offsetY, Commode::kOffsetY);
  EXPECT_EQ(item->groupAvatar, chest);
  EXPECT_DOUBLE_EQ(item->shineIntensity.value_or(0), 0.5);
  ASSERT_TRUE(chest->slide());
  EXPECT_FLOAT_EQ(chest->slide()->speed, Commode::kSpeed);
  EXPECT_EQ(chest->slide()->leftSnap, Commode::kLeftSnap);
  EXPECT_EQ(chest->slide()->rightSnap, Commode::kRightSnap);
}

TEST_F(CommodeTest, PastTheLeftLimitItIsNeverOfferedAgainAndSaysSoOnce) {
  chest->x = kMinX - 1;
  frames(3);
  EXPECT_EQ(moves, 1);
  EXPECT_TRUE(chest->moved());
  EXPECT_TRUE(chest->iparent()->disabled);
  chest->enable();  // even a scene that offers it again hears of the move only once
  chest->x = kMinX - 20;
  frames(3);
  EXPECT_EQ(moves, 1);
}

TEST_F(CommodeTest, AtOrPastTheRightLimitItStaysOnOffer) {
  for (float x : {kMinX, kMaxX + 30}) {
    chest->x = x;
    frames(2);
    EXPECT_EQ(moves, 0) << "at x " << x;
    EXPECT_FALSE(chest->iparent()->disabled);
  }
}

}  // namespace
